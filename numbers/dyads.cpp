/*
 * Dyads are computed as sign and magnitude on a digit string whose lowest bit is the sign, set for
 * positive numbers and zero. The node form puts two marker bits below that. Node operations check
 * the form, strip the markers with dyadrake, work on the digits through the ratl functions and
 * rebuild a leaf with ratldyad. Two patterns are reserved: no bit set is the undefined dyad, and
 * the sign bit alone is zero.
 */
#include "numbers/dyads.h"

#include <algorithm>

#include "numbers/bitlists.h"
#include "numbers/bitstrings.h"
#include "numbers/naturals.h"
#include "numbers/numbertext.h"
#include "term/base/stops.h"
#include "term/graph/annotate.h"

namespace {

// The two low bits of a dyad's bit string are its markers.
constexpr uint64_t markerbits = 2;

const std::string undefinedleaf = "00";

// A pair whose first cell is (J K), the cell of a set bit.
bool setcell(const Node* x) {
    if (nodegetu(x)) return false;
    const Node* l = nodeleft(x);
    return !nodegetu(l) && nodefirst(nodeleft(l)) == 'J' && nodefirst(noderght(l)) == 'K';
}

}  // namespace

bool ratlnans(std::string_view d) {
    return std::all_of(d.begin(), d.end(), [](char c) { return c == 0; });
}

bool ratlnill(std::string_view d) { return rakesane(d) && rakenone(d); }

bool ratlsign(std::string_view d) { return rakesane(d); }

DyadicDigits ratlposi(DyadicDigits d) {
    if (d.empty()) return rakezero();
    d[0] = char(d[0] | 1);
    return d;
}

DyadicDigits ratlflop(DyadicDigits d) {
    // Zero must be left alone: clearing its only set bit would turn it into the undefined dyad.
    if (ratlnans(d) || ratlnill(d)) return d;
    d[0] = char(d[0] ^ 1);
    return d;
}

DyadicDigits ratlmark(bool s, DyadicDigits d) {
    if (ratlnans(d) || ratlnill(d)) return d;
    d[0] = char(s ? d[0] | 1 : d[0] & ~1);
    return d;
}

DyadicDigits& ratlwrit(int64_t e, bool b, DyadicDigits& d) { return rakewrit(e, b, d); }

DyadicDigits ratlplus(std::string_view a, std::string_view b) {
    if (ratlnans(a)) return DyadicDigits(a);
    if (ratlnans(b)) return DyadicDigits(b);
    if (ratlnill(a)) return DyadicDigits(b);
    if (ratlnill(b)) return DyadicDigits(a);
    bool sa = ratlsign(a), sb = ratlsign(b);
    DyadicDigits ma = ratlposi(DyadicDigits(a)), mb = ratlposi(DyadicDigits(b));
    if (sa == sb) return ratlmark(sa, rakeplus(ma, mb));
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 1 + -3
    // gives 2 marked negative. Equal magnitudes fall to the last line, where ratlmark leaves a
    // zero unmarked.
    if (rakeless(ma, mb)) return ratlmark(sb, rakedash(mb, ma));
    return ratlmark(sa, rakedash(ma, mb));
}

Term ratldyad(std::string_view d) {
    // The bare markers are the undefined dyad; any other value has its digits appended to them.
    if (ratlnans(d)) return Term(undefinedleaf);
    return Term(undefinedleaf + dgtsmake(d));
}

bool dyadsane(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) return nodesize(x) >= 2 && nodetext(x)[0] == '0' && nodetext(x)[1] == '0';
    if (!setcell(x)) return false;
    const Node* rest = noderght(x);
    return nodegetu(rest) ? nodefirst(rest) == '0' : setcell(rest);
}

void dyadseal(Term p) { SURE(dyadsane(std::move(p)), "dyadsane(p)"); }

DyadicDigits dyadrake(Term p) {
    dyadseal(p);
    BitString n = ordsbits(std::move(p));
    if (n.empty()) return DyadicDigits();  // no bit string below the first cells
    // The shift moves the sign from bit 2 of the bit string to bit 0, where the ratl functions
    // expect it.
    return limbmake(limbshr(limbfrom(n), markerbits));
}

Term dyadplus(Term a, Term b) {
    dyadseal(a);
    dyadseal(b);
    return ratldyad(ratlplus(dyadrake(std::move(a)), dyadrake(std::move(b))));
}

Term dyaddash(Term a, Term b) {
    dyadseal(a);
    dyadseal(b);
    return ratldyad(ratlplus(dyadrake(std::move(a)), ratlflop(dyadrake(std::move(b)))));
}

Term dyadflop(Term a) {
    dyadseal(a);
    return ratldyad(ratlflop(dyadrake(std::move(a))));
}

bool dyadless(Term a, Term b) {
    DyadicDigits x = dyadrake(std::move(a)), y = dyadrake(std::move(b));
    // The undefined dyad sorts below every number and is not less than itself.
    if (ratlnans(x)) return !ratlnans(y);
    if (ratlnans(y)) return false;
    bool sx = ratlsign(x), sy = ratlsign(y);
    if (sx != sy) return sy;
    // Negative numbers compare by magnitude in reverse: -3 < -1 because 1 < 3.
    return sx ? rakeless(x, y) : rakeless(y, x);
}

// As the plain negation of dyadless, this holds for two undefined dyads.
bool dyadgteq(Term a, Term b) { return !dyadless(std::move(a), std::move(b)); }

Term dyadcent(Term, Term) { return Term("Z"); }

Term dyadmult(Term, Term) { return Term("Z"); }

Term dyadover(Term, Term) { return Term("Z"); }

Term dyadpowa(Term, Term) { return Term("Z"); }

bool dyadsnap(Term a) {
    dyadseal(a);
    // Reads the sign in place, just above the markers, without extracting the digits.
    return ordsdigt(markerbits, std::move(a));
}
