/*
 * Runs one process-wide term on a native integer; replacing the term through pumpatom's reference
 * changes what later calls to pumpcall evaluate.
 */
#include "numbers/unlinked/callback.h"

#include "numbers/integers.h"
#include "term/base/stops.h"
#include "term/eval/eval.h"

Term& pumpatom() {
    static Term callback("0");
    return callback;
}

int64_t pumpcall(int64_t x) {
    Term u = evalnode(pumpatom()(ntgrleaf(x)));
    SURE(ntgrsane(u), "ntgrsane(u)");
    return ntgrlong(u);
}
