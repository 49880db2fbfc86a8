#include "text/values/cviews.h"

#include "numbers/integers.h"
#include "term/graph/kinds.h"
#include "text/values/posts.h"

bool textsane(Term v) {
    char m = sematype(v);
    if (m == kindbits) return ntgrsane(v) && ntgrfull(v);
    if (m == kindzits) return v.o();
    return m == kindpost && crclfine(v);
}

const char* textcast(Term v) {
    char m = sematype(v);
    if (m == kindbits) return static_cast<const char*>(ntgrpntr(v));
    if (m == kindzits && v.o()) return nodetext(v.n);
    SURE(m == kindpost, "m=='a'");
    return nodetext(v.n) + crclpast(v);
}

// Negation through the unsigned type wraps, so -2^63 comes back unchanged
// without signed overflow.
int64_t longabsl(int64_t x) { return x < 0 ? int64_t(0 - uint64_t(x)) : x; }
