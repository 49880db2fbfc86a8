#include "numbers/arithmetic.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/decimal.h"
#include "numbers/integers.h"
#include "numbers/limbs.h"
#include "numbers/native.h"
#include "numbers/numbertext.h"
#include "term/base/stops.h"
#include "term/graph/shapes.h"

namespace {

using Core = DecimalCore;
using Dlimbs = Core::Vec;
using u128 = unsigned __int128;

// Magnitudes of at most this many digits lie below 10^18: sums, differences,
// quotients and remainders of two of them fit int64, products 128 bits.
constexpr size_t smalldigits = 18;
// Room for a marker and the 39 digits of a 128-bit value.
constexpr size_t smalltext = 48;
constexpr const char* failtext = "Z";

Term failure() { return Term(failtext); }

// A limb is read as its top digit and a word of eight below it.
constexpr uint32_t limbtail = 100000000;  // 10^8
static_assert(decimallimbdigits == 9 && decimallimbbase == 10 * limbtail, "a limb is one digit and eight");

// Nine digits a limb from the low end of a text, each whole limb as one
// digit and a word of eight; false when a byte is no digit.
bool limbsread(std::string_view d, Dlimbs& a) {
    a.resize((d.size() + decimallimbdigits - 1) / decimallimbdigits);
    const char* text = d.data();
    size_t hi = d.size(), k = 0;
    bool sane = true;
    for (; hi >= size_t(decimallimbdigits); hi -= decimallimbdigits, ++k) {
        const char* p = text + hi - decimallimbdigits;
        unsigned head = unsigned(static_cast<unsigned char>(p[0])) - '0';
        uint64_t w = eightload(p + 1);
        sane &= head < 10 && eightsane(w);
        a[k] = uint32_t(head * limbtail + eightvalu(w));
    }
    if (hi > 0) {
        bool digits;
        a[k] = uint32_t(tensword(text, text + hi, digits));
        sane &= digits;
    }
    if (!sane) return false;
    Core::trim(a);
    return true;
}

// One operand as a sign and a magnitude, read once: natively when short,
// else as decimal limbs; mag views its digits in place in a leaf's text (or
// in the text read from a list). ok is false for a term that passed the
// shape test but is no integer: a byte that is no digit, a dyad's second
// marker, a list that cannot be read.
struct Operand {
    bool ok = false;
    bool neg = false;
    bool small = false;
    uint64_t m = 0;  // the magnitude, when small
    int64_t v = 0;   // the value, when small
    Dlimbs limbs;    // the magnitude, when not small
    std::string_view mag;  // no leading zero; "0" for zero
    std::string held;      // a list's text, which mag views

    // Every integer passes the shape test, so only a failed reading asks
    // whether the term had the shape at all.
    explicit Operand(const Term& p) {
        read(p);
        if (!ok) SURE(ntgrsane(p), "ntgrsane(p)");
    }
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    void read(const Term& p) {
        const Node* x = p.n;
        std::string_view t;
        if (!nodegetu(x)) {
            held = ntgrdgts(p);
            t = held;
        } else if (nodetext(x)[0] == 'K') {
            t = "0";
        } else {
            t = std::string_view(nodetext(x), nodesize(x));
        }
        if (t.empty()) return;
        neg = t.size() > 1 && t[0] == '0';
        mag = neg ? t.substr(1) : t;
        if (neg && mag[0] == '0') return;
        small = mag.size() <= smalldigits;
        if (small) {
            bool digits;
            m = tensword(mag.begin(), mag.end(), digits);
            if (!digits) return;
            v = neg ? -int64_t(m) : int64_t(m);
        } else if (!limbsread(mag, limbs)) {
            return;
        }
        ok = true;
    }

    bool zero() const { return mag == "0"; }
    // The magnitude as limbs, made here for a short operand.
    Dlimbs& magnitude() {
        if (small) {
            limbs.clear();
            for (uint64_t w = m; w != 0; w /= decimallimbbase) limbs.push_back(uint32_t(w % decimallimbbase));
        }
        return limbs;
    }
};

// The digits of w, exactly width of them with leading zeros.
void padded(char* out, uint64_t w, int width) {
    for (int i = width; i-- > 0;) {
        out[i] = char('0' + w % 10);
        w /= 10;
    }
}

// The digits of m without leading zeros; answers the end.
char* wordwrite(char* out, uint64_t m) { return std::to_chars(out, out + 20, m).ptr; }

char* wordwrite(char* out, u128 m) {
    if (m >> 64 == 0) return wordwrite(out, uint64_t(m));
    char* p = wordwrite(out, m / wordtenpower);
    padded(p, uint64_t(m % wordtenpower), int(wordtext));
    return p + wordtext;
}

// The number text of a sign and a native magnitude in out; answers its
// length.
template <class M>
size_t smallwrite(char* out, bool neg, M m) {
    char* p = out;
    if (neg && m != 0) *p++ = '0';
    return size_t(wordwrite(p, m) - out);
}

// Its length cached at creation, as every short digit leaf's is.
Term smallleaf(bool neg, uint64_t m) {
    char buf[smalltext];
    size_t size = smallwrite(buf, neg, m);
    Node* leaf = nodeopen(size);
    std::memcpy(nodetext(leaf), buf, size);
    nodesets(leaf, size);
    return Term(leaf);
}

Term smallleaf(int64_t v) { return smallleaf(v < 0, v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v)); }

// The digits of a non-zero natural, without leading zeros.
size_t limbsdigits(const Dlimbs& a) {
    char top[decimallimbdigits + 1];
    size_t head = size_t(std::to_chars(top, top + sizeof top, a.back()).ptr - top);
    return head + (a.size() - 1) * decimallimbdigits;
}

void limbswrite(const Dlimbs& a, char* out) {
    out = std::to_chars(out, out + decimallimbdigits + 1, a.back()).ptr;
    for (size_t k = a.size() - 1; k-- > 0; out += decimallimbdigits) nineput(out, a[k]);
}

Term bigleaf(bool neg, const Dlimbs& a) {
    if (a.empty()) return Term("0");
    std::string t(size_t(neg) + limbsdigits(a), '0');
    limbswrite(a, t.data() + size_t(neg));
    return Term(std::move(t));
}

int magcomp(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    int c = std::memcmp(x.data(), y.data(), x.size());
    return (c > 0) - (c < 0);
}

int compare(const Operand& x, const Operand& y) {
    if (x.small && y.small) return (x.v > y.v) - (x.v < y.v);
    if (x.neg != y.neg) return x.neg ? -1 : 1;
    int c = magcomp(x.mag, y.mag);
    return x.neg ? -c : c;
}

// x + y, y's sign taken as yneg (flipped for a difference).
Term signedsum(Operand& x, Operand& y, bool yneg) {
    if (x.small && y.small) return smallleaf(x.v + (yneg == y.neg ? y.v : -y.v));
    Dlimbs &a = x.magnitude(), &b = y.magnitude();
    if (x.neg == yneg) {
        Core::addto(a, b);
        return bigleaf(x.neg, a);
    }
    bool neg = x.neg;
    int c = Core::comp(a, b);
    if (c == 0) return Term("0");
    if (c < 0) {
        std::swap(a, b);
        neg = yneg;
    }
    Core::subinto(a.data(), b.data(), b.size());
    Core::trim(a);
    return bigleaf(neg, a);
}

// x / y truncated toward zero, y not zero.
Term quotient(Operand& x, Operand& y) {
    if (x.small && y.small) return smallleaf(x.v / y.v);
    return bigleaf(x.neg != y.neg, Core::divide(x.magnitude(), y.magnitude()));
}

}  // namespace

Term ntgrsmall(int64_t v) { return smallleaf(v); }

Term ntgrplus(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok) return failure();
    return signedsum(x, y, y.neg);
}

Term ntgrdash(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok) return failure();
    return signedsum(x, y, !y.neg);
}

// The product's length is known before its leaf is made, so the leaf is
// allocated at its exact size and no leading zero has to be moved out.
Term ntgrmult(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok) return failure();
    if (x.zero() || y.zero()) return Term("0");
    bool neg = x.neg != y.neg;
    if (x.small && y.small) {
        char buf[smalltext];
        size_t size = smallwrite(buf, neg, u128(x.m) * y.m);
        Node* leaf = nodeopen(size);
        std::memcpy(nodetext(leaf), buf, size);
        return Term(leaf);
    }
    Dlimbs p = Core::mult(x.magnitude(), y.magnitude());
    Node* leaf = nodeopen(size_t(neg) + limbsdigits(p));
    char* text = nodetext(leaf);
    if (neg) *text++ = '0';
    limbswrite(p, text);
    return Term(leaf);
}

Term ntgrover(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok || y.zero()) return failure();
    return quotient(x, y);
}

Term ntrlover(Term a, Term b) {
    SURE(ntrlsane(a), "ntrlsane(p)");
    SURE(ntrlsane(b), "ntrlsane(p)");
    return ntgrover(std::move(a), std::move(b));
}

Term ntgrcent(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok || y.zero()) return failure();
    if (x.small && y.small) {
        int64_t r = x.v % y.v;
        if (r != 0 && (r < 0) != (y.v < 0)) r += y.v;
        return smallleaf(r);
    }
    Dlimbs r, &mb = y.magnitude();
    Core::divide(x.magnitude(), mb, &r);
    if (r.empty()) return Term("0");
    if (x.neg != y.neg) {
        Core::subinto(mb.data(), r.data(), r.size());
        Core::trim(mb);
        r = std::move(mb);
    }
    return bigleaf(y.neg, r);
}

// Small powers square and multiply natively until a step would overflow;
// the rest go to the decimal powers.
Term ntgrpowa(Term a, Term b) {
    Operand x(a), y(b);
    if (!x.ok || !y.ok) return failure();
    if (y.neg) return Term("0");
    if (y.zero()) return Term("1");
    bool neg = x.neg && (y.mag.back() - '0') % 2 == 1;
    if (x.small && x.m <= 1) return smallleaf(neg, x.m);
    if (x.small && y.small) {
        uint64_t r = 1, base = x.m, e = y.m;
        bool fits = true;
        for (;;) {
            if (e & 1) fits = !__builtin_mul_overflow(r, base, &r);
            e >>= 1;
            if (!fits || e == 0) break;
            fits = !__builtin_mul_overflow(base, base, &base);
            if (!fits) break;
        }
        if (fits) return smallleaf(neg, r);
    }
    DecimalDigits p = dcmlpowa(DecimalDigits(x.mag.rbegin(), x.mag.rend()), DecimalDigits(y.mag.rbegin(), y.mag.rend()));
    if (p.empty()) return Term("0");
    std::string t(size_t(neg) + p.size(), '0');
    std::copy(p.rbegin(), p.rend(), t.begin() + int(neg));
    return Term(std::move(t));
}

bool ntgrless(Term a, Term b) {
    Operand x(a), y(b);
    return x.ok && y.ok && compare(x, y) < 0;
}

bool ntgrgteq(Term a, Term b) {
    Operand x(a), y(b);
    return x.ok && y.ok && compare(x, y) >= 0;
}

Term ntgrflop(Term p) {
    ntgrseal(p);
    const Node* x = p.n;
    if (!nodegetu(x)) {
        if (p.q().r().t() == 'K') return p.r();
        return selfcthr(Term("J"), Term("K"), std::move(p));
    }
    std::string_view t(nodetext(x), nodesize(x));
    if (t[0] == 'K' || t == "0") return p;
    if (t[0] == '0') return Term(std::string(t.substr(1)));
    std::string r = "0";
    r += t;
    return Term(std::move(r));
}

bool ntgreven(Term p) {
    Operand x(p);
    return x.ok && (x.mag.back() - '0') % 2 == 0;
}
