#include "builtins/operators.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builtins/operands.h"
#include "numbers/arithmetic.h"
#include "numbers/conversions.h"
#include "numbers/dyads.h"
#include "numbers/integers.h"
#include "numbers/native.h"
#include "numbers/numbertext.h"
#include "numbers/reals.h"
#include "term/graph/kinds.h"
#include "text/values/cviews.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

enum class Oper { plus, dash, mult, over, cent, powa };

constexpr uint64_t signbit = uint64_t(1) << 63;
// Digits read from the top of a base when its size is estimated.
constexpr size_t leaddigits = 15;

double realwork(Oper op, double x, double y) {
    switch (op) {
        case Oper::plus: return x + y;
        case Oper::dash: return x - y;
        case Oper::mult: return x * y;
        case Oper::over: return x / y;
        case Oper::cent: return std::fmod(x, y);
        case Oper::powa: return std::pow(x, y);
    }
    return 0;
}

// The number of digits of a magnitude's text.
size_t magsize(std::string_view t) { return t.size() > 1 && t[0] == '0' ? t.size() - 1 : t.size(); }

// True when |x|^y, y > 0, would have more than textmost digits.
bool powatall(const Term& x, const Term& y) {
    std::string hx, hy;
    std::string_view tx = opnddgts(x, hx), ty = opnddgts(y, hy);
    if (!ntgrsign(y) || ty == "0") return false;
    std::string_view mag = tx.size() > 1 && tx[0] == '0' ? tx.substr(1) : tx;
    if (mag == "0" || mag == "1") return false;
    // |x| >= 2, so an exponent of 19 digits or more passes any bound.
    if (ty.size() >= 19) return true;
    size_t lead = std::min(mag.size(), leaddigits);
    double digits = double(mag.size() - lead) + std::log10(std::strtod(std::string(mag.substr(0, lead)).c_str(), nullptr));
    return digits * double(ntgrlong(y)) > double(textmost);
}

Term bitswork(Oper op, const Term& x, const Term& y) {
    switch (op) {
        case Oper::plus: return ntgrplus(x, y);
        case Oper::dash: return ntgrdash(x, y);
        case Oper::mult: {
            std::string hx, hy;
            if (int64_t(magsize(opnddgts(x, hx)) + magsize(opnddgts(y, hy))) > textmost + 1) return opndfail();
            return ntgrmult(x, y);
        }
        case Oper::over: return ntgrover(x, y);
        case Oper::cent: return ntgrcent(x, y);
        case Oper::powa: return powatall(x, y) ? opndfail() : ntgrpowa(x, y);
    }
    return opndfail();
}

Term dyadwork(Oper op, const Term& x, const Term& y) {
    switch (op) {
        case Oper::plus: return dyadplus(x, y);
        case Oper::dash: return dyaddash(x, y);
        case Oper::mult: return dyadmult(x, y);
        case Oper::over: return dyadover(x, y);
        case Oper::cent: return dyadcent(x, y);
        case Oper::powa: return dyadpowa(x, y);
    }
    return opndfail();
}

// b without |n| bytes, from the front for n >= 1 and from the back for
// n <= 0; false when |n| passes the length (|n| compared unsigned, so the
// most negative n counts as 2^63).
bool textdrop(std::string_view b, int64_t n, std::string_view& out) {
    uint64_t m = uint64_t(longabsl(n)), size = b.size();
    if (m > size) return false;
    out = n >= 1 ? b.substr(m) : b.substr(0, size - m);
    return true;
}

// b repeated n times by doubling, at most two joins for each bit of n;
// false for a negative n and for a result longer than textmost. Repeating
// zero times gives the empty text.
bool textrept(std::string_view b, int64_t n, std::string& out) {
    out.clear();
    if (n < 0) return false;
    if (n == 0 || b.empty()) return true;
    if (uint64_t(n) > uint64_t(textmost) / b.size()) return false;
    int t = 62;
    while (!longgetb(t, n)) --t;
    out.reserve(b.size() * size_t(n));
    out.assign(b);
    for (int i = t - 1; i >= 0; --i) {
        out.append(out.data(), out.size());
        if (longgetb(i, n)) out.append(b);
    }
    return true;
}

// A byte string or a data text x with an integer count y. A count beyond
// 64 bits passes every length and every size bound, so it answers "Z" rather
// than the count its low 64 bits would give.
Term textcount(Oper op, char kind, const Term& x, const Term& y) {
    int64_t n;
    if (!opndlong(y, n)) return opndfail();
    std::string body = kind == kindpost ? std::string(crclview(x)) : shotbody(x);
    std::string made;
    if (op == Oper::dash) {
        std::string_view rest;
        if (!textdrop(body, n, rest)) return opndfail();
        made.assign(rest);
    } else if (!textrept(body, n, made)) {
        return opndfail();
    }
    return kind == kindpost ? crclinit(std::move(made)) : shothull(std::move(made));
}

// Two byte strings or two data texts.
Term textwork(Oper op, char kind, const Term& x, const Term& y) {
    if (kind == kindzits && op == Oper::dash) return selfmate(x, y);
    if (op != Oper::plus) return opndfail();
    if (kind == kindpost) {
        std::string_view a = crclview(x), b = crclview(y);
        if (int64_t(a.size() + b.size()) > textmost) return opndfail();
        std::string made;
        made.reserve(a.size() + b.size());
        made.append(a).append(b);
        return crclinit(std::move(made));
    }
    std::string made = shotbody(x);
    std::string b = shotbody(y);
    if (int64_t(made.size() + b.size()) > textmost) return opndfail();
    made += b;
    return shothull(std::move(made));
}

// Two short integer leaves are read and answered natively, as the integer
// operations would answer them: the answer's node, or null.
Node* operfast(Oper op, Node* x, Node* y) {
    int64_t a, b, v;
    if (!ntgrword(x, a) || !ntgrword(y, b)) return nullptr;
    switch (op) {
        case Oper::plus: v = a + b; break;
        case Oper::dash: v = a - b; break;
        case Oper::over:
            if (b == 0) return nullptr;
            v = a / b;
            break;
        case Oper::cent:
            if (b == 0) return nullptr;
            v = a % b;
            if (v != 0 && (v < 0) != (b < 0)) v += b;
            break;
        default: return nullptr;
    }
    return ntgrsmall(v).give();
}

// The two-operand rule: kinds checked first, then the text cases with a
// count, then mixed numbers as reals, then the work of the one kind. The
// size checks of products and powers read only texts that may be malformed
// and answer defined values for them.
Term operwork(Term app, Oper op) {
    if (Node* fast = operfast(op, noderght(nodeleft(app.n)), noderght(app.n))) return Term(fast, Term::Owned::take);
    Term x = regsargu(app, 2, 1), y = regsargu(app, 2, 2);
    // Two integers go straight to the integer operations, which read each
    // text once and answer "Z" themselves for one that is no integer.
    if (sematype(x) == kindbits && sematype(y) == kindbits) return bitswork(op, x, y);
    char kx = opndkind(x), ky = opndkind(y);
    if (kx == kindiron || ky == kindiron) return opndfail();
    bool text = kx == kindpost || kx == kindzits;
    if ((op == Oper::dash || op == Oper::mult) && text && ky == kindbits) return textcount(op, kx, x, y);
    if (kx != ky) {
        if (text || ky == kindpost || ky == kindzits) return opndfail();
        double a = truereal(truecast(x));
        double b = truereal(truecast(y));
        return realwrap(realwork(op, a, b));
    }
    switch (kx) {
        case kindreal: return realwrap(realwork(op, truereal(x), truereal(y)));
        case kinddyad: return dyadwork(op, x, y);
        default: return textwork(op, kx, x, y);
    }
}

Node* pairplus(Node* x, Node* y) { return operfast(Oper::plus, x, y); }
Node* pairdash(Node* x, Node* y) { return operfast(Oper::dash, x, y); }
Node* pairover(Node* x, Node* y) { return operfast(Oper::over, x, y); }
Node* paircent(Node* x, Node* y) { return operfast(Oper::cent, x, y); }

}  // namespace

Term operplus(Term app) { return operwork(std::move(app), Oper::plus); }
Term operdash(Term app) { return operwork(std::move(app), Oper::dash); }
Term opermult(Term app) { return operwork(std::move(app), Oper::mult); }
Term operover(Term app) { return operwork(std::move(app), Oper::over); }
Term opercent(Term app) { return operwork(std::move(app), Oper::cent); }
Term operpowa(Term app) { return operwork(std::move(app), Oper::powa); }

// Negation of numbers (the sign bit of a real flipped, a NaN's too), a byte
// string without its first byte, the last item of a data value.
Term operwave(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    switch (opndkind(x)) {
        case kindpost: {
            std::string_view b = crclview(x);
            if (b.empty()) return opndfail();
            return crclinit(std::string(b.substr(1)));
        }
        case kindreal: return truemake(trueword(x) ^ signbit);
        case kindbits: return ntgrflop(x);
        case kinddyad: return dyadflop(x);
        case kindzits: return shotleaf(x) ? opndfail() : shotrght(x);
        default: return opndfail();
    }
}

void operrows(BuiltinTable& table) {
    regspair(table, "plus", operplus, pairplus);
    regspair(table, "dash", operdash, pairdash);
    regsputs(table, "mult", 2, opermult);
    regspair(table, "over", operover, pairover);
    regspair(table, "cent", opercent, paircent);
    regsputs(table, "powa", 2, operpowa);
    regsputs(table, "wave", 1, operwave);
}
