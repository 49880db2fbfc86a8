/*
 * Applies one process-wide callback term, replaceable through pumpatom's reference, to an integer
 * and requires an integer back.
 */
#include "numbers/callback.h"

#include "numbers/integers.h"
#include "term/eval.h"
#include "term/stops.h"

Term& pumpatom() {
    static Term callback("0");
    return callback;
}

int64_t pumpcall(int64_t x) {
    Term u = evalnode(pumpatom()(ntgrleaf(x)));
    SURE(ntgrsane(u), "ntgrsane(u)");
    return ntgrlong(u);
}
