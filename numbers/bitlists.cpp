#include "numbers/bitlists.h"

#include <utility>

#include "numbers/integers.h"
#include "numbers/naturals.h"
#include "numbers/numbertext.h"
#include "numbers/pairing.h"
#include "term/base/stops.h"
#include "term/graph/booleans.h"
#include "text/bytes/digitbytes.h"

namespace {

constexpr const char* failtext = "Z";

Term numberleaf(const BitString& bits) { return Term(bitsnumb(bits)); }

}  // namespace

bool ordssane(Term p) {
    if (p.o()) {
        char c = p.t();
        return c == 'K' || adgtsane(static_cast<unsigned char>(c));
    }
    Term cell = p.q();
    return cell.p() && cell.q().t() == 'J' && coolsane(cell.r());
}

void ordsseal(Term p) { SURE(ordssane(std::move(p)), "ordssane(p)"); }

BitString ordsbits(Term p) {
    ordsseal(p);
    return listbits(std::move(p));
}

// A leaf needs no round trip through its bits: every text of digits is the
// number text of its own bit string.
std::string ordstext(Term p) {
    ordsseal(p);
    if (p.o()) {
        if (p.t() == 'K') return "0";
        std::string t = p.u();
        // The shape test sees only the first byte, so a text such as "5x" gets this far and must
        // give "", like an unreadable list.
        return dgtsfull(t) ? t : std::string();
    }
    BitString bits = listbits(std::move(p));
    return bits.empty() ? std::string() : bitsnumb(bits);
}

std::string ordsdgts(Term p) { return ordstext(std::move(p)); }

Term ordscats(Term a, Term b) {
    BitString x = ordsbits(std::move(a)), y = ordsbits(std::move(b));
    if (x.empty() || y.empty()) return Term(failtext);
    return numberleaf(bitscats(x, y));
}

Term ordsflip(Term p) {
    BitString x = ordsbits(std::move(p));
    if (x.empty()) return Term(failtext);
    return numberleaf(bitsrevs(x));
}

bool ordsdigt(int64_t o, Term p) {
    SURE(o >= 0, "o>=0");
    BitString x = ordsbits(std::move(p));
    if (x.empty()) return false;
    int64_t s = bitssize(x);
    // bitsgetb stops at the size, so positions from the sentinel up are answered here. For the
    // byte 0D, s is 3: bits 0 to 2 read 1, 0, 1, bit 3 is true and bit 4 false.
    if (o < s) return bitsgetb(o, x);
    return o == s;
}

Term ordsstep(Term p) {
    BitString n = ordsbits(std::move(p));
    if (n.empty()) return Term(failtext);
    return twostree(strndrop(n));
}
