#include "numbers/numbertext.h"

#include "numbers/decimal.h"
#include "numbers/native.h"
#include "term/check.h"
#include "text/characters.h"

namespace {

constexpr uint64_t tennine = 1000000000;

// The value of a text of digits (most significant first) modulo 2^64.
uint64_t textword(std::string_view d) { return tensword(d.begin(), d.end()); }

// floor(v / 2^s) of a text of digits, 1 <= s <= 32, as digits without
// leading zeros ("" for zero). Nine digits at a time: the remainder stays
// below 2^s, so r * 10^9 + chunk fits in 64 bits.
std::string textshrs(std::string_view d, int s) {
    SURE(s >= 1 && s <= 32, "s>=1&&s<=32");
    std::string out;
    out.reserve(d.size() + 9);
    const uint64_t mask = (uint64_t(1) << s) - 1;
    uint64_t r = 0;
    size_t i = 0;
    size_t head = d.size() % 9 == 0 ? 9 : d.size() % 9;
    while (i < d.size()) {
        size_t k = i == 0 ? head : 9;
        uint64_t chunk = textword(d.substr(i, k));
        i += k;
        uint64_t x = r * tennine + chunk;
        uint64_t q = x >> s;
        r = x & mask;
        char nine[9];
        for (int j = 8; j >= 0; --j) {
            nine[j] = char('0' + q % 10);
            q /= 10;
        }
        out.append(nine, 9);
    }
    size_t lead = 0;
    while (lead < out.size() && out[lead] == '0') ++lead;
    out.erase(0, lead);
    return out;
}

std::string textshrn(std::string d, int64_t s) {
    while (s > 0 && !d.empty()) {
        int step = s > 32 ? 32 : int(s);
        d = textshrs(d, step);
        s -= step;
    }
    return d;
}

int trailing_ones(uint64_t w) { return ~w == 0 ? 64 : __builtin_ctzll(~w); }

size_t markers(std::string_view t) {
    size_t z = 0;
    while (z < t.size() && t[z] == '0') ++z;
    return z;
}

// A short text of all digits with at most one marker as a native value.
bool shortvalue(std::string_view t, int64_t& v) {
    constexpr size_t shortdigits = 18;
    bool neg = t.size() > 1 && t[0] == '0';
    std::string_view d = neg ? t.substr(1) : t;
    if (d.size() > shortdigits || !dgtsfull(d)) return false;
    v = int64_t(textword(d));
    if (neg) v = -v;
    return true;
}

void setlowones(BigNatural& n, size_t z) {
    if (n.size() < (z + 7) / 8) n.resize((z + 7) / 8, '\0');
    for (size_t i = 0; i < z / 8; ++i) n[i] = '\xFF';
    if (z % 8) n[z / 8] = char(static_cast<unsigned char>(n[z / 8]) | ((1u << (z % 8)) - 1));
}

}  // namespace

std::string dgtsfrom(int64_t v) {
    if (v >= 0) return std::to_string(uint64_t(v));
    return "0" + std::to_string(uint64_t(0) - uint64_t(v));
}

bool dgtsfull(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (!adgtsane(static_cast<unsigned char>(c))) return false;
    return true;
}

bool dgtsnegv(std::string_view u) {
    SURE(!u.empty(), "!u.empty()");
    SURE(u != "0", "u!=\"0\"");
    return u[0] == '0';
}

// N >> 1 by the decimal rules: a leading marker goes; an even v halves; an
// odd v has z' low one bits, which become markers, over v >> (z' + 1). The
// low bits are found 64 at a time from v mod 2^64, so no radix conversion
// is needed.
std::string dgtsrght(std::string_view u) {
    SURE(!u.empty(), "!u.empty()");
    SURE(u != "0", "u!=\"0\"");
    if (!dgtsfull(u)) return std::string();
    if (u[0] == '0') return std::string(u.substr(1));
    if (u.size() <= wordtext) {
        uint64_t v = textword(u);
        if (v % 2 == 0) return std::to_string(v / 2);
        int z = trailing_ones(v);
        uint64_t w = z + 1 >= 64 ? 0 : v >> (z + 1);
        return std::string(size_t(z), '0') + (w != 0 ? std::to_string(w) : std::string());
    }
    if (tensdigit(u.back()) % 2 == 0) return textshrs(u, 1);
    std::string w(u);
    size_t z = 0;
    for (;;) {
        int t = trailing_ones(textword(w));
        if (t < 64) {
            z += size_t(t);
            w = textshrn(std::move(w), t + 1);
            break;
        }
        z += 64;
        w = textshrn(std::move(w), 64);
    }
    return std::string(z, '0') + w;
}

bool dgtssane(std::string_view s) {
    if (s.empty()) return false;
    if (s[0] == '0') return s.size() < 2 || s[1] != '0';
    return adgtsane(static_cast<unsigned char>(s[0]));
}

void dgtsseal(std::string_view s) { SURE(dgtssane(s), "dgtssane(p)"); }

bool dgtssign(std::string_view t) {
    dgtsseal(t);
    return t == "0" || t[0] != '0';
}

std::string dgtsflop(std::string_view t) {
    if (t == "0") return "0";
    if (dgtssign(t)) return "0" + std::string(t);
    return std::string(t.substr(1));
}

std::string dgtsdcml(std::string_view t) {
    t.remove_prefix(markers(t));
    return std::string(t.rbegin(), t.rend());
}

std::string dgtsmark(bool nonneg, std::string_view r) {
    SURE(!r.empty(), "!r.empty()");
    if (r == "0") return "0";
    SURE(r[0] != '0', "r[0]!='0'");
    return nonneg ? std::string(r) : "0" + std::string(r);
}

// Signed sums of magnitudes. Short operands (the common case) are summed
// natively with the same result.
std::string dgtsplus(std::string_view a, std::string_view b) {
    bool sa = dgtssign(a), sb = dgtssign(b);
    int64_t x, y;
    if (shortvalue(a, x) && shortvalue(b, y)) return dgtsfrom(x + y);
    std::string ma = dgtsdcml(a), mb = dgtsdcml(b);
    if (sa == sb) return dgtsmark(sa, dcmldisp(dcmlplus(ma, mb)));
    if (dcmlless(ma, mb)) return dgtsmark(sb, dcmldisp(dcmldash(mb, ma)));
    return dgtsmark(sa, dcmldisp(dcmldash(ma, mb)));
}

Term dgtsnode(std::string_view t) {
    dgtsseal(t);
    return Term(std::string(t));
}

std::string dgtshalf(std::string_view t) {
    dgtsseal(t);
    if (t == "0") return "0";
    return dgtsmark(dgtssign(t), dcmldisp(dcmlhalf(dgtsdcml(t))));
}

std::string dgtspowa(std::string_view a, std::string_view b) { return dcmldisp(dcmlpowa(dgtsdcml(a), dgtsdcml(b))); }

std::string dgtstops() {
    std::string p = dgtspowa("2", "1023");
    std::string result = p;
    for (int i = 0; i < 52; ++i) {
        p = dgtshalf(p);
        result = dgtsplus(result, p);
    }
    return result;
}

// N = v * 2^(z + 1) + 2^z - 1: z low ones, a zero, then the bits of v.
BigNatural tensbits(std::string_view t) {
    if (!dgtsfull(t)) return BigNatural();
    size_t z = markers(t);
    std::string_view digits = t.substr(z);
    BigNatural n;
    if (!digits.empty()) n = limbmake(limbshl(limbread(digits), uint64_t(z) + 1));
    setlowones(n, z);
    return n;
}

BigNatural dgtsbits(std::string_view t) { return tensbits(t); }

std::string dgtsmake(std::string_view b) {
    int64_t n = strnrank(b);
    if (n == 0) return std::string();
    int64_t z = strnclow(b);
    std::string out(size_t(z), '0');
    if (z + 1 < n) out += dcmlbins(limbshr(limbfrom(b), uint64_t(z) + 1));
    return out;
}

// N >> 1 = (2v + 1) * 2^(z - 1) - 1 for z >= 1, and v for z = 0.
uint64_t dgtsword(std::string_view t) {
    if (!dgtsfull(t)) return 0;
    size_t z = markers(t);
    uint64_t v = textword(t.substr(z));
    if (z == 0) return v;
    uint64_t odd = 2 * v + 1;
    return (z - 1 >= 64 ? 0 : odd << (z - 1)) - 1;
}
