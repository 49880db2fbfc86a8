#include "clib/mathematics.h"

#include <cmath>
#include <cstdint>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "numbers/reals.h"
#include "text/values/cviews.h"

namespace {

// The C functions behind the rows, one each, so that a row calls exactly
// the function of its name.
double mathacos(double x) { return std::acos(x); }
double mathasin(double x) { return std::asin(x); }
double mathatan(double x) { return std::atan(x); }
double mathceil(double x) { return std::ceil(x); }
double mathcos(double x) { return std::cos(x); }
double mathcosh(double x) { return std::cosh(x); }
double matherf(double x) { return std::erf(x); }
double matherfc(double x) { return std::erfc(x); }
double mathexp(double x) { return std::exp(x); }
double mathfabs(double x) { return std::fabs(x); }
double mathfloor(double x) { return std::floor(x); }
double mathlog(double x) { return std::log(x); }
double mathsin(double x) { return std::sin(x); }
double mathsinh(double x) { return std::sinh(x); }
double mathsqrt(double x) { return std::sqrt(x); }
double mathtan(double x) { return std::tan(x); }
double mathtanh(double x) { return std::tanh(x); }
double mathfmod(double x, double y) { return std::fmod(x, y); }
double mathhypot(double x, double y) { return std::hypot(x, y); }
double mathnext(double x, double y) { return std::nextafter(x, y); }
double mathpow(double x, double y) { return std::pow(x, y); }

template <double (*f)(double)>
Term mathreal(Term app) {
    Term x = regsargu(app, 1, 1);
    if (!truesane(x)) return opndfail();
    return realwrap(f(truereal(x)));
}

template <double (*f)(double, double)>
Term mathpair(Term app) {
    Term x = regsargu(app, 2, 1), y = regsargu(app, 2, 2);
    if (!truesane(x) || !truesane(y)) return opndfail();
    return realwrap(f(truereal(x), truereal(y)));
}

// The exponent goes to the program's 4-byte cell, unchecked, as C stores it;
// a null cell (the integer 0), which C cannot write, answers "Z".
Term mathfrexp(Term app) {
    Term x = regsargu(app, 2, 1), cell = regsargu(app, 2, 2);
    if (!truesane(x) || !bindntgr(cell) || !ntgrpntr(cell)) return opndfail();
    return realwrap(std::frexp(truereal(x), static_cast<int*>(ntgrpntr(cell))));
}

// The integral part goes to the program's 8-byte cell, unchecked; a null
// cell answers "Z".
Term mathmodf(Term app) {
    Term x = regsargu(app, 2, 1), cell = regsargu(app, 2, 2);
    if (!truesane(x) || !bindntgr(cell) || !ntgrpntr(cell)) return opndfail();
    return realwrap(std::modf(truereal(x), static_cast<double*>(ntgrpntr(cell))));
}

Term mathldexp(Term app) {
    Term x = regsargu(app, 2, 1), e = regsargu(app, 2, 2);
    if (!truesane(x) || !bindntgr(e)) return opndfail();
    return realwrap(std::ldexp(truereal(x), bindcint(e)));
}

// abs and labs alike: C's long is 64 bits here, as long long is. The C
// functions are not called, since their result type cannot hold |-2^63|;
// the magnitude is answered exactly instead, 2^63 for the most negative
// value, so an absolute value is never negative.
Term mathabsl(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntrlleaf(uint64_t(longabsl(ntgrlong(regsargu(app, 1, 1)))));
}

}  // namespace

void mathrows(BuiltinTable& table) {
    regsputs(table, "acos", 1, mathreal<mathacos>);
    regsputs(table, "asin", 1, mathreal<mathasin>);
    regsputs(table, "atan", 1, mathreal<mathatan>);
    regsputs(table, "ceil", 1, mathreal<mathceil>);
    regsputs(table, "cos", 1, mathreal<mathcos>);
    regsputs(table, "cosh", 1, mathreal<mathcosh>);
    regsputs(table, "erf", 1, mathreal<matherf>);
    regsputs(table, "erfc", 1, mathreal<matherfc>);
    regsputs(table, "exp", 1, mathreal<mathexp>);
    regsputs(table, "fabs", 1, mathreal<mathfabs>);
    regsputs(table, "floor", 1, mathreal<mathfloor>);
    regsputs(table, "log", 1, mathreal<mathlog>);
    regsputs(table, "sin", 1, mathreal<mathsin>);
    regsputs(table, "sinh", 1, mathreal<mathsinh>);
    regsputs(table, "sqrt", 1, mathreal<mathsqrt>);
    regsputs(table, "tan", 1, mathreal<mathtan>);
    regsputs(table, "tanh", 1, mathreal<mathtanh>);
    regsputs(table, "fmod", 2, mathpair<mathfmod>);
    regsputs(table, "hypot", 2, mathpair<mathhypot>);
    regsputs(table, "nextafter", 2, mathpair<mathnext>);
    regsputs(table, "pow", 2, mathpair<mathpow>);
    regsputs(table, "frexp", 2, mathfrexp);
    regsputs(table, "ldexp", 2, mathldexp);
    regsputs(table, "modf", 2, mathmodf);
    regsputs(table, "abs", 1, mathabsl);
    regsputs(table, "labs", 1, mathabsl);
}
