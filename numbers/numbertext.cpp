#include "numbers/numbertext.h"

#include <cstring>

#include "numbers/decimal.h"
#include "numbers/native.h"
#include "term/base/stops.h"
#include "text/bytes/digitbytes.h"

namespace {

uint64_t digitval(char c) { return tensdigit(c); }

// The value of a text of digits (most significant first) modulo 2^64.
uint64_t textword(std::string_view d) { return tensword(d.begin(), d.end()); }

// Copies a text of digits; false when one is no digit.
bool textcopy(char* out, std::string_view d) {
    bool bad = false;
    size_t i = 0;
    for (; i + 8 <= d.size(); i += 8) {
        uint64_t w = eightload(d.data() + i);
        bad |= !eightsane(w);
        std::memcpy(out + i, &w, sizeof w);
    }
    for (; i < d.size(); ++i) {
        bad |= !adgtsane(static_cast<unsigned char>(d[i]));
        out[i] = d[i];
    }
    return !bad;
}

// floor(v / 2) of a text of digits, written through open as in textshrs.
// Halving needs no long division: since 10 is even, quotient digit i is
// half of digit i plus 5 when digit i - 1 is odd, so eight digits go at a
// time with no carry between them. Only a leading 1 gives a leading zero.
template <class Open>
bool texthalf(std::string_view d, Open open) {
    constexpr uint64_t zeros = 0x3030303030303030ull, sevens = 0x7F7F7F7F7F7F7F7Full, ones = 0x0101010101010101ull;
    size_t lead = d[0] == '1' ? 1 : 0;
    char* out = open(d.size() - lead);
    bool bad = false;
    uint64_t odd = lead;
    size_t i = lead;
    for (; i + 8 <= d.size(); i += 8) {
        uint64_t w = eightload(d.data() + i);
        bad |= !eightsane(w);
        uint64_t v = w - zeros;
        uint64_t q = ((v >> 1) & sevens) + 5 * (((v << 8) | odd) & ones) + zeros;
        std::memcpy(out + (i - lead), &q, sizeof q);
        odd = (v >> 56) & 1;
    }
    for (; i < d.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(d[i]);
        bad |= !adgtsane(c);
        out[i - lead] = char('0' + (digitval(char(c)) >> 1) + 5 * odd);
        odd = digitval(char(c)) & 1;
    }
    return !bad;
}

// Writes "0" x pre and then floor(v / 2^s) of a text of digits (most
// significant first, 1 <= s <= 64) without leading zeros into the buffer
// that open(n) gives for the exact length n. The quotient has one digit per
// digit of v from the first at which v's prefix reaches 2^s, so its length
// is known before a digit is written. Sixteen digits at a time: the
// remainder stays below 2^s, so r * 10^16 + chunk fits in 128 bits, and the
// quotient of a chunk stays below 10^16. The digits are tested as they are
// read: false when one is no digit, the buffer then holding no number.
template <class Open>
bool textshrs(std::string_view d, int s, size_t pre, Open open) {
    SURE(s >= 1 && s <= 64, "s>=1&&s<=64");
    using Wide = unsigned __int128;
    constexpr size_t chunk = 16;
    constexpr uint64_t teneight = 100000000, tensixteen = teneight * teneight;
    const Wide limit = Wide(1) << s;
    size_t lead = 0;
    for (Wide prefix = 0; lead < d.size(); ++lead) {
        prefix = prefix * 10 + digitval(d[lead]);
        if (prefix >= limit) break;
    }
    char* out = open(pre + d.size() - lead);
    std::memset(out, '0', pre);
    out += pre;
    const uint64_t mask = uint64_t(limit - 1);
    uint64_t r = 0;
    size_t head = d.size() % chunk == 0 ? chunk : d.size() % chunk;
    char digits[chunk];
    bool bad = false;
    for (size_t i = 0; i < d.size();) {
        size_t k = i == 0 ? head : chunk;
        uint64_t c = 0;
        if (k == chunk) {
            uint64_t high = eightload(d.data() + i), low = eightload(d.data() + i + 8);
            bad |= !eightsane(high) || !eightsane(low);
            c = eightvalu(high) * teneight + eightvalu(low);
        } else {
            for (size_t j = 0; j < k; ++j) {
                bad |= !adgtsane(static_cast<unsigned char>(d[i + j]));
                c = c * 10 + digitval(d[i + j]);
            }
        }
        Wide x = Wide(r) * tensixteen + c;
        uint64_t q = uint64_t(x >> s);
        r = uint64_t(x) & mask;
        // Digit i + j of the quotient goes to out[i + j - lead].
        bool whole = k == chunk && i >= lead;
        char* to = whole ? out + (i - lead) : digits;
        eightput(to, q / teneight);
        eightput(to + 8, q % teneight);
        if (!whole) {
            size_t from = i >= lead ? 0 : lead - i;
            if (from < k) std::memcpy(out + (i + from - lead), digits + (chunk - k) + from, k - from);
        }
        i += k;
    }
    return !bad;
}

// The same quotient as a text, for the rare shifts by more than 64.
std::string textshrn(std::string d, int64_t s) {
    while (s > 0 && !d.empty()) {
        int step = s > 64 ? 64 : int(s);
        std::string next;
        bool digits = textshrs(d, step, 0, [&](size_t n) {
            next.resize(n);
            return next.data();
        });
        SURE(digits, "dgtsfull(d)");
        d = std::move(next);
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
    size_t i = 0;
    for (; i + 8 <= t.size(); i += 8)
        if (!eightsane(eightload(t.data() + i))) return false;
    for (; i < t.size(); ++i)
        if (!adgtsane(static_cast<unsigned char>(t[i]))) return false;
    return true;
}

bool dgtsnegv(std::string_view u) {
    SURE(!u.empty(), "!u.empty()");
    SURE(u != "0", "u!=\"0\"");
    return u[0] == '0';
}

namespace {

// v mod 2^64 of a text of digits: 10^64 is a multiple of 2^64, so its last
// 64 digits decide it.
uint64_t textlow(std::string_view d) { return textword(d.size() > 64 ? d.substr(d.size() - 64) : d); }

// N >> 1 by the decimal rules, written through open as in textshrs: a
// leading marker goes; an even v halves; an odd v has z' low one bits, which
// become markers, over v >> (z' + 1). The low bits come from v mod 2^64, so
// no radix conversion is needed, and each digit is tested once.
template <class Open>
bool rghtinto(std::string_view u, Open open) {
    SURE(!u.empty(), "!u.empty()");
    SURE(u != "0", "u!=\"0\"");
    auto put = [&](std::string_view text) { std::memcpy(open(text.size()), text.data(), text.size()); };
    // The copy and the shifts test the digits as they read them; the other
    // paths test them first.
    if (u[0] == '0') return textcopy(open(u.size() - 1), u.substr(1));
    if (u.size() <= wordtext || !adgtsane(static_cast<unsigned char>(u.back()))) {
        if (!dgtsfull(u)) return false;
    }
    if (u.size() <= wordtext) {
        uint64_t v = textword(u);
        if (v % 2 == 0) {
            put(std::to_string(v / 2));
            return true;
        }
        int z = trailing_ones(v);
        uint64_t w = z + 1 >= 64 ? 0 : v >> (z + 1);
        put(std::string(size_t(z), '0') + (w != 0 ? std::to_string(w) : std::string()));
        return true;
    }
    if (digitval(u.back()) % 2 == 0) return texthalf(u, open);
    int t = trailing_ones(textlow(u));
    if (t < 64) return textshrs(u, t + 1, size_t(t), open);
    if (!dgtsfull(u)) return false;
    std::string w(u);
    size_t z = 0;
    for (;;) {
        t = trailing_ones(textlow(w));
        if (t < 64) {
            z += size_t(t);
            w = textshrn(std::move(w), t + 1);
            break;
        }
        z += 64;
        w = textshrn(std::move(w), 64);
    }
    put(std::string(z, '0') + w);
    return true;
}

}  // namespace

std::string dgtsrght(std::string_view u) {
    std::string out;
    bool digits = rghtinto(u, [&](size_t n) {
        out.resize(n);
        return out.data();
    });
    return digits ? out : std::string();
}

// The digits go straight into the new leaf; its length is cached on first
// use, as for any leaf made in place.
Term dgtsrlef(std::string_view u) {
    Node* x = nullptr;
    bool digits = rghtinto(u, [&](size_t n) {
        x = nodeopen(n);
        return nodetext(x);
    });
    // A leaf opened for a text that turns out to be no number goes here.
    Term leaf = x ? Term(x) : Term();
    if (!digits) return Term();
    return leaf;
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
