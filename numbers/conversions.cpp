#include "numbers/conversions.h"

#include <cstdlib>
#include <string>

#include "numbers/dyads.h"
#include "numbers/integers.h"
#include "numbers/reals.h"
#include "term/base/stops.h"
#include "term/graph/kinds.h"

namespace {

// The double's layout: 52 mantissa bits below the hidden one, the exponent
// bias, the lowest normal exponent, the weight of the lowest subnormal bit
// and the highest exponent a finite double has.
constexpr int64_t mantbits = 52;
constexpr int64_t expobias = 1023;
constexpr int64_t normlow = -1022;
constexpr int64_t subnlow = -1074;
constexpr int64_t expohigh = 1023;

// The nearest double to a decimal text; strtod gives an infinity of the
// text's sign beyond the range.
Term texttrue(const std::string& text) { return realwrap(std::strtod(text.c_str(), nullptr)); }

}  // namespace

Term ntgrtrue(Term p) {
    SURE(ntgrsane(p), "ntgrsane(p)");
    std::string text = ntgrsign(p) ? "" : "-";
    return texttrue(text + ntgrdgts(ntgrnorm(p)));
}

Term ntrltrue(Term p) {
    SURE(ntrlsane(p), "ntrlsane(p)");
    return texttrue(ntrldgts(std::move(p)));
}

Term truecast(Term p) {
    switch (sematype(p)) {
    case kindreal:
        return p;
    case kindbits:
        return ntgrtrue(std::move(p));
    case kinddyad:
        return dyadtrue(std::move(p));
    default:
        bothfail("truecast");
    }
}

Term truedyad(Term p) {
    double x = truereal(std::move(p));
    if (realrare(x)) return ratldyad("");
    if (realrnil(x)) return ratldyad(rakezero());
    int64_t e = realrung(x);
    DyadicDigits d = realsign(x) ? rakezero() : DyadicDigits();
    ratlwrit(e, true, d);
    if (e >= normlow) {
        for (int64_t j = 0; j < mantbits; ++j) ratlwrit(e - 1 - j, realmbit(mantbits - 1 - j, x), d);
    } else {
        // A subnormal's top digit is a mantissa bit too: the bits below it.
        for (int64_t i = e - 1; i >= subnlow; --i) ratlwrit(i, realmbit(i - subnlow, x), d);
    }
    return ratldyad(d);
}

Term dyadtrue(Term p) {
    dyadseal(p);
    DyadicDigits d = dyadrake(std::move(p));
    if (ratlnans(d)) return truenans();
    if (ratlnill(d)) return truezero();
    bool sign = ratlsign(d);
    DyadicDigits m = ratlposi(d);
    int64_t e = rakerank(m);
    if (e > expohigh || e < subnlow) return truenans();
    double x = sign ? 1.0 : -1.0;
    if (e >= normlow) {
        x = realsetx(int16_t(e + expobias), x);
        for (int64_t j = 0; j < mantbits; ++j) x = realseti(mantbits - 1 - j, rakelook(e - 1 - j, m), x);
    } else {
        // No hidden bit: the top digit is the highest mantissa bit written.
        x = realsetx(0, x);
        for (int64_t j = 0; j <= e - subnlow; ++j) x = realseti(e - subnlow - j, rakelook(e - j, m), x);
    }
    return realwrap(x);
}
