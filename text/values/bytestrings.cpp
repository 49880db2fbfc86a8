/*
 * Basic operations on byte strings, taken by value, so arguments can be changed freely without
 * touching the caller's string. Positions and sizes are signed 64-bit numbers, which leaves -1
 * free to mean "not found" or "past the end". Preconditions are checked with SURE before the bytes
 * are read.
 */
#include "text/values/bytestrings.h"

#include <cstring>

#include "term/base/stops.h"
#include "text/bytes/digitbytes.h"

int64_t cstrsize(std::string u) { return int64_t(u.size()); }

bool cstrsome(std::string u) { return !u.empty(); }

bool cstrnone(std::string u) { return u.empty(); }

bool cstrlone(std::string u) { return u.size() == 1; }

bool cstrsane(std::string) { return true; }

char cstrhead(std::string u) {
    SURE(u.size(), "u.size()");
    return u[0];
}

char cstrlast(std::string u) {
    SURE(!u.empty(), "s");
    return u.back();
}

std::string cstrpeel(std::string u) {
    SURE(!u.empty(), "cstrsome(u)");
    u.pop_back();
    return u;
}

std::string cstrrevs(std::string u) { return std::string(u.rbegin(), u.rend()); }

int32_t cstrcode(std::string u) {
    SURE(u.size() == 4, "cstrsize(u)==4");
    int32_t v;
    // The four bytes are taken in the host's byte order, and memcpy avoids an unaligned read.
    std::memcpy(&v, u.data(), 4);
    return v;
}

bool cstrdawn(std::string a, std::string b) {
    size_t m = a.size() < b.size() ? a.size() : b.size();
    // When b is longer than a the comparison already fails, and an empty b begins every string.
    return a.compare(0, m, b) == 0 && m == b.size();
}

bool cstrends(std::string a, std::string b) {
    return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0;
}

int64_t cstrfind(int64_t o, std::string p, std::string q) {
    SURE(o >= 0, "o>=0");
    SURE(o <= int64_t(p.size()), "o<=p.size()");
    // An empty q is found at o itself, even when o is the size of p.
    if (q.empty()) return o;
    size_t k = p.find(q, size_t(o));
    return k == std::string::npos ? -1 : int64_t(k);
}

int64_t cstrhigh(std::string u, int64_t i) {
    SURE(i >= 0, "i>=0");
    if (i >= int64_t(u.size())) return -1;
    unsigned char c = static_cast<unsigned char>(u[size_t(i)]);
    if (c == 255) return 69;
    int64_t k = 0;
    // Counts the leading 1 bits: 0xE2 is 11100010 and gives 3, an ASCII byte 0. The shift brings
    // in zeros, so the loop ends.
    while (c & 0x80) {
        ++k;
        c = static_cast<unsigned char>(c << 1);
    }
    return k;
}

std::string cstrsubs(std::string text, std::string from, std::string to) {
    std::string out;
    if (from.empty()) {
        // An empty pattern matches in every gap: "ab" with "-" becomes "-a-b-".
        out = to;
        for (char c : text) {
            out += c;
            out += to;
        }
        return out;
    }
    size_t at = 0;
    for (;;) {
        size_t k = text.find(from, at);
        if (k == std::string::npos) break;
        out.append(text, at, k - at);
        out += to;
        // The search resumes behind the match, so matches never overlap and inserted text is not
        // searched: "aaa" with "aa" to "b" gives "ba".
        at = k + from.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

// Doubling: the count's binary digits pick the copies, so a count of n
// costs about log2(n) appends.
std::string cstrmult(std::string u, int64_t s) {
    SURE(s >= 0, "s>=0");
    std::string out;
    if (u.empty()) return out;
    out.reserve(u.size() * size_t(s));
    for (; s > 0; s >>= 1) {
        if (s & 1) out += u;
        // For a count of 5, binary 101, copies 1 and 4 are appended. The test skips a doubling
        // after the last digit.
        if (s > 1) u += u;
    }
    return out;
}

// A negative count is clamped first, since the cast would make it huge.
std::string cstrzero(int64_t n) { return std::string(size_t(n > 0 ? n : 0), '\0'); }

// The backslash, 127 and every byte below 32 or above 127 become a
// backslash, an x and two upper-case hex digits; other bytes stay as they are.
std::string cstrdump(std::string u) {
    std::string out;
    for (unsigned char c : u) {
        // Escaping the backslash itself keeps an escape distinct from the same characters in the
        // input. A newline becomes \x0A.
        if (c == '\\' || c == 127 || c < 32 || c >= 128) {
            out += "\\x";
            out += char(chexchar(c >> 4));
            out += char(chexchar(c & 15));
        } else {
            out += char(c);
        }
    }
    return out;
}
