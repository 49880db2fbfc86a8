#include "text/cviews.h"

#include <cstring>

#include "numbers/integers.h"
#include "term/kinds.h"

namespace {

// The first byte after the closing mark of a byte-string leaf's length
// field, or null when the leaf has none. The search stays inside the leaf.
const char* postpast(const Term& v) {
    const char* text = nodetext(v.n);
    size_t size = nodesize(v.n);
    if (size < 2) return nullptr;
    const void* mark = std::memchr(text + 1, ')', size - 1);
    return mark ? static_cast<const char*>(mark) + 1 : nullptr;
}

}  // namespace

bool textsane(Term v) {
    char m = sematype(v);
    if (m == kindbits) return true;
    if (m == kindzits) return v.o();
    return m == kindpost && postpast(v) != nullptr;
}

const char* textcast(Term v) {
    char m = sematype(v);
    if (m == kindbits) return static_cast<const char*>(ntgrpntr(v));
    if (m == kindzits && v.o()) return nodetext(v.n);
    SURE(m == kindpost, "m=='a'");
    const char* past = postpast(v);
    SURE(past != nullptr, "m=='a'");
    return past;
}

// Negation through the unsigned type wraps, so -2^63 comes back unchanged
// without signed overflow.
int64_t longabsl(int64_t x) { return x < 0 ? int64_t(0 - uint64_t(x)) : x; }
