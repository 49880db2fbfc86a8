/*
 * Both functions split a name where its leading underscores end; cordvalu folds the rest digit by
 * digit and then folds in the underscore count.
 */
#include "text/unlinked/namenumbers.h"

#include <algorithm>

#include "term/base/stops.h"
#include "text/bytes/collation.h"
#include "text/values/bytestrings.h"

std::string cordtrim(std::string u) {
    std::string v = u.substr(std::min(u.find_first_not_of('_'), u.size()));
    SURE(cstrsize(v), "cstrsize(v)");
    return v;
}

BigNatural cordvalu(std::string u) {
    // A name of underscores alone gives npos, which min turns into the size.
    size_t i = std::min(u.find_first_not_of('_'), u.size());
    BigNatural v = strnzero();
    for (size_t k = i; k < u.size(); ++k) v = strnpluw(strnmulw(v, 27), alowfill(static_cast<unsigned char>(u[k])));
    v = strnmulw(v, 2);
    for (size_t k = 0; k < i; ++k) v = strnpluw(strnmulw(v, 2), 1);
    return v;
}
