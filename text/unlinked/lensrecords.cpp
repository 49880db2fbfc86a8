#include "text/unlinked/lensrecords.h"

#include <algorithm>

#include "numbers/native.h"
#include "term/base/stops.h"
#include "text/bytes/charclasses.h"
#include "text/unlinked/patterns.h"
#include "text/unlinked/smalladdresses.h"
#include "text/values/bytestrings.h"

namespace {

constexpr unsigned char lensbias = 32;
constexpr size_t lensfield = 4;  // the first length byte

// Where a field of the record begins and how long it is, kept inside the
// record: the length byte at `at` (missing or below the bias: 0).
struct Span {
    size_t from, size;
};

Span lensspan(const std::string& u, size_t at) {
    if (at >= u.size()) return {u.size(), 0};
    unsigned char c = static_cast<unsigned char>(u[at]);
    size_t want = c >= lensbias ? c - lensbias : 0;
    size_t from = at + 1;
    return {from, std::min(want, u.size() - from)};
}

}  // namespace

std::string lenswrap(int32_t a, std::string x, std::string y, BitString t) {
    addrseal(a);
    termseal(x);
    termseal(y);
    bitsseal(t);
    return longbyte(addrvalu(uint32_t(a))) + charcstr(static_cast<unsigned char>(x.size() + lensbias)) + x +
           charcstr(static_cast<unsigned char>(y.size() + lensbias)) + y + t;
}

int64_t lensaddr(std::string u) {
    SURE(cstrsize(u) > 6, "cstrsize(u)>6");
    return cstrcode(u.substr(0, 4));
}

std::string lensfrst(std::string u) {
    Span f = lensspan(u, lensfield);
    return u.substr(f.from, f.size);
}

std::string lensnext(std::string u) {
    Span f = lensspan(u, lensfield);
    Span n = lensspan(u, f.from + f.size);
    return u.substr(n.from, n.size);
}

std::string lensrest(std::string u) {
    Span f = lensspan(u, lensfield);
    Span n = lensspan(u, f.from + f.size);
    return u.substr(n.from + n.size);
}
