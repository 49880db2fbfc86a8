#include "builtins/update.h"

#include <cstring>
#include <string>
#include <string_view>

#include "builtins/access.h"
#include "builtins/operands.h"
#include "builtins/operators.h"
#include "numbers/bitlists.h"
#include "numbers/integers.h"
#include "numbers/naturals.h"
#include "numbers/reals.h"
#include "term/graph/booleans.h"
#include "term/graph/kinds.h"
#include "text/bytes/digits.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

// The holders of an argument nothing else sees: the application, the
// evaluator's argument list and the builtin's own handle.
constexpr uint64_t soleholders = 3;
constexpr int64_t realbits = 64;
constexpr int postradix = 64;

// The image fields of a real that the payload bit strings use.
constexpr int mantbits = 52;
constexpr uint64_t mantmask = (uint64_t(1) << mantbits) - 1;
constexpr uint64_t expoall = 2047;
constexpr int signshift = 63;

uint64_t imagexpo(uint64_t w) { return (w >> mantbits) & expoall; }
bool imagebit(uint64_t w, int k) { return (w >> k) & 1; }
uint64_t imageset(uint64_t w, int k, bool b) { return b ? w | (uint64_t(1) << k) : w & ~(uint64_t(1) << k); }

// The end marker of a payload bit string: the lowest set mantissa bit of a
// real whose exponent is all ones, or -1 when the real is no payload.
int imagemark(uint64_t w) {
    if (imagexpo(w) != expoall || (w & mantmask) == 0) return -1;
    return __builtin_ctzll(w & mantmask);
}

bool countsane(const Term& t) { return ntrlsane(t) && ntrlfull(t); }

// The element of a byte string written in place or into a copy.
Term corkpost(int64_t i, const Term& e, const Term& x, bool sole) {
    if (!strdsane(e)) return opndfail();
    unsigned char c = strdchar(e);
    int64_t n = crclsize(x);
    if (i < 0) i += n;
    if (i < 0 || i >= n) return opndfail();
    if (sole) {
        nodetext(x.n)[crclpast(x) + i] = char(c);
        return x;
    }
    std::string bytes = crclcstr(x);
    bytes[size_t(i)] = char(c);
    return crclinit(std::move(bytes));
}

Term corkreal(int64_t i, const Term& e, const Term& x) {
    if (i < -realbits || i >= realbits) return opndfail();
    if (!coolsane(e)) return opndfail();
    return realwrap(realwrit(i, coolbool(e), truereal(x)));
}

// The bit string grows to the index; past textmost bits it is not built.
Term corkbits(int64_t i, const Term& e, const Term& x) {
    if (!coolsane(e)) return opndfail();
    BitString bits = ordsbits(x);
    if (bits.empty()) return opndfail();
    int64_t m = bitssize(bits);
    if (i < -m) return opndfail();
    if (i < 0) i += m;
    if (i >= textmost) return opndfail();
    strnwrit(i, coolbool(e), bits);
    if (strnnone(bits)) return opndfail();
    return Term(bitsnumb(bits));
}

Term corkdata(int64_t i, const Term& e, const Term& x) {
    if (!shotsane(e)) return opndfail();
    return shotwith(i, e, x);
}

// A slice start made non-negative against the length, and the test that the
// slice ends before the last element: false for a slice out of range.
bool intosane(int64_t& s, uint64_t n, int64_t size) {
    if (s < 0) s += size;
    return s >= 0 && n < uint64_t(size) && s < size - int64_t(n);
}

Term intobits(int64_t s, int64_t n, const Term& x) {
    BitString bits = ordsbits(x);
    if (bits.empty()) return opndfail();
    if (!intosane(s, uint64_t(n), bitssize(bits))) return opndfail();
    BitString part(1, '\1');
    for (int64_t k = s; k < s + n; ++k) bitspush(part, bitsgetb(k, bits));
    return Term(bitsnumb(part));
}

// The byte string without its last byte, written over its own leaf: the
// length keeps its number of digits, leading ones becoming ",".
Term tailsole(const Term& x, int64_t n) {
    char* text = nodetext(x.n);
    int64_t open = crclopen(x);
    text[crclpast(x) + n - 1] = '\0';
    uint64_t size = uint64_t(n - 1);
    for (int64_t k = open - 1; k >= 1; --k) {
        text[k] = basechar(int64_t(size % postradix));
        size /= postradix;
    }
    SURE(size == 0, "size==0");
    return x;
}

// Two payload bit strings of equal sign: b's data bits below a's.
Term catsreal(uint64_t a, uint64_t b) {
    if (imagexpo(a) != expoall || imagexpo(b) != expoall) return opndfail();
    if (imagebit(a, signshift) != imagebit(b, signshift)) return opndfail();
    int i = imagemark(a), j = imagemark(b);
    if (i < 0 || j < 0) return opndfail();
    int last = mantbits - 1;
    if ((last - i) + (last - j) > last) return opndfail();
    uint64_t w = imageset(a, i + j - last, true);
    for (int k = 0; k <= last - 1 - j; ++k) w = imageset(w, i - k, imagebit(b, last - k));
    return truemake(w);
}

// The data bits above the marker in reverse order; the rest stays.
Term flipreal(uint64_t w) {
    int i = imagemark(w);
    if (i < 0) return opndfail();
    int last = mantbits - 1;
    uint64_t out = w;
    for (int j = 0; j <= last - 1 - i; ++j) out = imageset(out, last - j, imagebit(w, i + 1 + j));
    return truemake(out);
}

}  // namespace

bool editsole(const Term& app, const Term& x) {
    return app.p() && noderght(app.n) == x.n && nodecount(app.n) == 1 && nodecount(x.n) == soleholders;
}

Term editcork(Term app) {
    Term index = regsargu(app, 3, 1);
    if (!elemindx(index)) return opndfail();
    Term e = regsargu(app, 3, 2);
    Term x = regsargu(app, 3, 3);
    // An index beyond 64 bits is out of range for every container.
    int64_t i;
    opndlong(index, i);
    switch (opndkind(x)) {
        case kindpost: return corkpost(i, e, x, editsole(app, x));
        case kindreal: return corkreal(i, e, x);
        case kindbits:
        case kinddyad: return corkbits(i, e, x);
        case kindzits: return corkdata(i, e, x);
        default: return opndfail();
    }
}

Term editinto(Term app) {
    Term start = regsargu(app, 3, 1);
    if (!elemindx(start)) return opndfail();
    Term count = regsargu(app, 3, 2);
    if (!countsane(count)) return opndfail();
    Term x = regsargu(app, 3, 3);
    // A start or count beyond 64 bits takes the slice out of range.
    int64_t s, c;
    opndlong(start, s);
    opndlong(count, c);
    uint64_t n = uint64_t(c);
    switch (opndkind(x)) {
        case kindpost: {
            std::string_view bytes = crclview(x);
            if (!intosane(s, n, int64_t(bytes.size()))) return opndfail();
            return crclinit(std::string(bytes.substr(size_t(s), size_t(n))));
        }
        case kindreal: {
            if (!intosane(s, n, realbits)) return opndfail();
            uint64_t mask = (uint64_t(1) << n) - 1;
            return ntgrleaf(int64_t((trueword(x) >> s) & mask));
        }
        case kindbits:
        case kinddyad: return intobits(s, int64_t(n), x);
        case kindzits: {
            if (!intosane(s, n, shotspan(x))) return opndfail();
            return shotcuts(s, int64_t(n), x);
        }
        default: return opndfail();
    }
}

Term edittail(Term app) {
    Term x = regsargu(app, 1, 1);
    if (opndkind(x) != kindpost || !x.o()) return opndfail();
    int64_t n = crclsize(x);
    if (n == 0) return opndfail();
    if (editsole(app, x)) return tailsole(x, n);
    return crclinit(std::string(crclview(x).substr(0, size_t(n - 1))));
}

Term editcats(Term app) {
    Term a = regsargu(app, 2, 1);
    Term b = regsargu(app, 2, 2);
    char ka = opndkind(a), kb = opndkind(b);
    if (ka == kindiron || kb == kindiron) return opndfail();
    auto number = [](char k) { return k == kindbits || k == kinddyad; };
    if (number(ka) && number(kb)) return ordscats(a, b);
    if (ka != kb) return opndfail();
    switch (ka) {
        case kindzits: return shothull(shotbody(a) + shotbody(b));
        case kindpost: {
            std::string bytes = crclcstr(a);
            bytes += crclview(b);
            return crclinit(std::move(bytes));
        }
        case kindreal: return catsreal(trueword(a), trueword(b));
        default: return opndfail();
    }
}

Term editflip(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    switch (opndkind(x)) {
        case kindpost: {
            std::string_view bytes = crclview(x);
            return crclinit(std::string(bytes.rbegin(), bytes.rend()));
        }
        case kindreal: return flipreal(trueword(x));
        case kindbits:
        case kinddyad: return ordsflip(x);
        case kindzits: return shotroll(x);
        default: return opndfail();
    }
}

void editrows(BuiltinTable& table) {
    regsputs(table, "cork", 3, editcork);
    regsputs(table, "into", 3, editinto);
    regsputs(table, "tail", 1, edittail);
    regsputs(table, "cats", 2, editcats);
    regsputs(table, "flip", 1, editflip);
}
