// A deliberately plain big-number reference for the number tests: naturals
// as vectors of bits (least significant first, no zero at the top) and as
// decimal texts, converted by halving and doubling decimal strings one bit
// at a time. Slow and obvious, and shares no code with the interpreter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ref {

using Bits = std::vector<int>;

// Decimal digits (most significant first, no leading zeros, "" for zero).
inline std::string halve(const std::string& d, int& odd) {
    std::string q;
    int r = 0;
    for (char c : d) {
        int x = r * 10 + (c - '0');
        q.push_back(char('0' + x / 2));
        r = x % 2;
    }
    odd = r;
    size_t k = 0;
    while (k < q.size() && q[k] == '0') ++k;
    return q.substr(k);
}

inline std::string twice_plus(const std::string& d, int bit) {
    std::string out(d.size() + 1, '0');
    int carry = bit;
    for (size_t i = d.size(); i-- > 0;) {
        int x = (d[i] - '0') * 2 + carry;
        out[i + 1] = char('0' + x % 10);
        carry = x / 10;
    }
    out[0] = char('0' + carry);
    size_t k = 0;
    while (k < out.size() && out[k] == '0') ++k;
    return out.substr(k);
}

inline Bits dec_bits(std::string d) {
    Bits b;
    while (!d.empty()) {
        int odd;
        d = halve(d, odd);
        b.push_back(odd);
    }
    return b;
}

inline std::string bits_dec(const Bits& b) {
    std::string d;
    for (size_t i = b.size(); i-- > 0;) d = twice_plus(d, b[i]);
    return d;
}

inline void trim(Bits& b) {
    while (!b.empty() && b.back() == 0) b.pop_back();
}

// N = (2v + 1) * 2^z - 1 of a number text.
inline Bits text_n(const std::string& t) {
    size_t z = 0;
    while (z < t.size() && t[z] == '0') ++z;
    Bits v = dec_bits(t.substr(z));
    Bits n(z, 1);
    if (!v.empty()) {
        n.push_back(0);
        n.insert(n.end(), v.begin(), v.end());
    }
    return n;
}

// The text of N (N >= 1).
inline std::string n_text(Bits n) {
    trim(n);
    size_t z = 0;
    while (z < n.size() && n[z] == 1) ++z;
    Bits v;
    if (z + 1 < n.size()) v.assign(n.begin() + long(z) + 1, n.end());
    return std::string(z, '0') + bits_dec(v);
}

// Bits as the little-endian bytes of a natural, trimmed.
inline std::string bits_bytes(Bits b) {
    trim(b);
    std::string out((b.size() + 7) / 8, '\0');
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i]) out[i / 8] = char(static_cast<unsigned char>(out[i / 8]) | (1u << (i % 8)));
    return out;
}

inline Bits bytes_bits(const std::string& u) {
    Bits b;
    for (unsigned char c : u)
        for (int k = 0; k < 8; ++k) b.push_back((c >> k) & 1);
    trim(b);
    return b;
}

inline size_t length(const Bits& a) {
    size_t n = a.size();
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

inline int compare(const Bits& a, const Bits& b) {
    size_t na = length(a), nb = length(b);
    if (na != nb) return na < nb ? -1 : 1;
    for (size_t i = na; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

inline Bits add(const Bits& a, const Bits& b) {
    Bits r;
    int c = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || c; ++i) {
        int s = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + c;
        r.push_back(s & 1);
        c = s >> 1;
    }
    trim(r);
    return r;
}

// a - b for b <= a.
inline Bits sub(Bits a, const Bits& b) {
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int s = a[i] - (i < b.size() ? b[i] : 0) - borrow;
        borrow = s < 0;
        a[i] = s & 1;
    }
    trim(a);
    return a;
}

// Column sums of the bit products, then one pass of carries.
inline Bits mul(const Bits& a, const Bits& b) {
    std::vector<long> column(a.size() + b.size() + 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i])
            for (size_t j = 0; j < b.size(); ++j) column[i + j] += b[j];
    Bits r;
    long carry = 0;
    for (size_t k = 0; k < column.size() || carry; ++k) {
        long s = carry + (k < column.size() ? column[k] : 0);
        r.push_back(int(s & 1));
        carry = s >> 1;
    }
    trim(r);
    return r;
}

// Bit-serial long division, b not zero.
inline void divmod(const Bits& a, const Bits& b, Bits& q, Bits& r) {
    q.assign(a.size(), 0);
    r.clear();
    for (size_t i = a.size(); i-- > 0;) {
        r.insert(r.begin(), a[i]);
        trim(r);
        if (compare(b, r) <= 0) {
            r = sub(r, b);
            q[i] = 1;
        }
    }
    trim(q);
}

inline Bits random_bits(std::mt19937_64& g, size_t maxbits) {
    size_t n = g() % (maxbits + 1);
    Bits b(n);
    for (size_t i = 0; i < n; ++i) b[i] = int(g() & 1);
    trim(b);
    return b;
}

// A random decimal text of 1 to maxdigits digits without leading zeros.
inline std::string random_digits(std::mt19937_64& g, size_t maxdigits) {
    size_t n = 1 + g() % maxdigits;
    std::string d;
    d.push_back(char('1' + g() % 9));
    for (size_t i = 1; i < n; ++i) d.push_back(char('0' + g() % 10));
    return d;
}

// Schoolbook arithmetic on decimal texts (most significant first, no leading
// zeros, "0" for zero), digit by digit.
inline std::string dec_trim(std::string d) {
    size_t k = 0;
    while (k + 1 < d.size() && d[k] == '0') ++k;
    return d.substr(k);
}

inline int dec_cmp(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : (a == b ? 0 : 1);
}

inline std::string dec_add(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int s = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        r.push_back(char('0' + s % 10));
        carry = s / 10;
    }
    return dec_trim(std::string(r.rbegin(), r.rend()));
}

// a - b for b <= a.
inline std::string dec_sub(const std::string& a, const std::string& b) {
    std::string r = a;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int s = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = s < 0;
        r[a.size() - 1 - i] = char('0' + (s + 10) % 10);
    }
    return dec_trim(r);
}

inline std::string dec_mul(const std::string& a, const std::string& b) {
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (size_t j = b.size(); j-- > 0;) {
            int s = r[i + j + 1] + (a[i] - '0') * (b[j] - '0') + carry;
            r[i + j + 1] = s % 10;
            carry = s / 10;
        }
        r[i] += carry;
    }
    std::string out;
    for (int d : r) out.push_back(char('0' + d));
    return dec_trim(out);
}

// Long division, one digit of a at a time, b not "0".
inline void dec_divmod(const std::string& a, const std::string& b, std::string& q, std::string& r) {
    q.clear();
    r = "0";
    for (char c : a) {
        r = dec_trim(r + c);
        int k = 0;
        while (dec_cmp(r, b) >= 0) {
            r = dec_sub(r, b);
            ++k;
        }
        q.push_back(char('0' + k));
    }
    q = dec_trim(q);
}

}  // namespace ref
