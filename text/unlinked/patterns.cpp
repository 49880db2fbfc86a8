/*
 * Matches short patterns one byte at a time and uses that matcher to make replacements reversible.
 * A step shifts the state, sets bit 0 again and keeps the bits that the mask for the fed byte
 * allows; the exact and the class matcher differ only in that mask. swapmark feeds the bytes a
 * replacement would yield and records a bit for each match, and swapundo feeds the finished text
 * through the same matcher, taking the bits in the same order.
 */
#include "text/unlinked/patterns.h"

#include "term/base/stops.h"
#include "text/values/bytestrings.h"
#include "text/values/render.h"

namespace {

const BitString nomarks = "\x01";

// Each class letter stands for a set of the four classes, bit k for class k.
constexpr const char* classletters = "RUSTVWZXYABCDEF";
// The pairs the letters H and K accept, one column each.
constexpr const char* hbytes = "-<029achlnqfox:.";
constexpr const char* kbytes = "+>136bdkmyrtig;,";

// The closing zero ends the walk before it is compared, so a byte 0 belongs to no set.
bool among(unsigned char s, const char* set) {
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == s) return true;
    return false;
}

int wordclass(unsigned char w) {
    if (w == '_' || (w >= 'a' && w <= 'z')) return 0;
    if (w >= 'A' && w <= 'Z') return 1;
    if (w >= '0' && w <= '9') return 2;
    return 3;
}

// Bit i + 1 is set when pattern byte i accepts a, and bit 0 always is. The length check keeps the
// shift at 63 or less.
uint64_t maskwith(const std::string& t, unsigned char a, bool classes) {
    termseal(t);
    uint64_t mask = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (classes ? compchar(c, a) : c == a) mask |= uint64_t(1) << (i + 1);
    }
    return mask;
}

// For the pattern "ab", feeding a to state 1 gives 3 & 3 = 3, then b gives 7 & 5 = 5, whose bit 2
// reports the match.
uint64_t feedwith(uint64_t u, uint64_t mask) {
    SURE(u & 1, "u&1");
    return termstep(u) & mask;
}

}  // namespace

bool compchar(unsigned char c, unsigned char s) {
    // The signed cast makes bytes from 128 up negative, so they stand for themselves, as do 127,
    // the blank and the control bytes.
    if (c == 127 || static_cast<signed char>(c) <= 32) return s == c;
    unsigned char w = chardens(s);
    if (c >= 'a' && c <= 'z') return w == c || w == c - 32;
    if (s >= 'A' && s <= 'Z') w = static_cast<unsigned char>(s + 32);
    switch (c) {
        case 'G': return among(s, "\\;");
        case 'I': return among(s, "&|");
        case 'J': return among(s, "#<=>");
        case 'L': return among(s, "+-.;");
        case 'M': return among(s, "%*/'");
        case 'N': return among(s, "?@^");
        case 'O': return among(s, "!$~`\"");
        case 'P': return among(s, "()[]{}");
        case 'Q': return among(s, "!@#$%^&*<>-+/=.:;?|\\`'\",");
        case 'H': return among(w, hbytes);
        case 'K': return among(w, kbytes);
        default: break;
    }
    // The place of a letter encodes its set: S at index 2 gives 3, binary 11, so it accepts
    // classes 0 and 1, while F gives 15 and accepts every byte.
    for (int m = 0; classletters[m]; ++m)
        if (classletters[m] == c) return ((m + 1) >> wordclass(w)) & 1;
    return w == c;
}

bool termsane(std::string t) { return int64_t(t.size()) < termroom; }

void termseal(std::string t) { SURE(termsane(t), "termsane(t)"); }

uint64_t termmask(std::string t, unsigned char a) { return maskwith(t, a, false); }

uint64_t termsets(std::string t, unsigned char a) { return maskwith(t, a, true); }

uint64_t termstep(uint64_t u) { return u + u + 1; }

uint64_t termfeed(std::string t, uint64_t u, unsigned char a) { return feedwith(u, termmask(t, a)); }

uint64_t termscan(std::string t, uint64_t u, unsigned char a) { return feedwith(u, termsets(t, a)); }

bool termtest(std::string t, uint64_t u) { return (u >> t.size()) & 1; }

std::string swapsubs(std::string text, std::string from, std::string to) { return cstrsubs(text, from, to); }

// Runs the exact matcher over the bytes swapsubs would write, without
// writing them.
BitString swapmark(std::string u, std::string p, std::string t) {
    BitString marks = nomarks;
    if (p.empty()) {
        for (size_t i = 0; i <= u.size(); ++i) bitspush(marks, true);
        return marks;
    }
    uint64_t state = 1;
    auto feed = [&](unsigned char a) {
        state = termfeed(t, state, a);
        if (termtest(t, state)) bitspush(marks, false);
    };
    int64_t at = 0;
    for (;;) {
        int64_t found = cstrfind(at, u, p);
        if (found < 0) break;
        for (int64_t i = at; i < found; ++i) feed(u[size_t(i)]);
        // The last byte of the copy is fed apart, because the match it completes is the inserted
        // one and gets a 1; matches ending earlier inside the copy get a 0.
        for (size_t i = 0; i + 1 < t.size(); ++i) feed(t[i]);
        state = termfeed(t, state, cstrlast(t));
        bitspush(marks, true);
        at = found + int64_t(p.size());
    }
    for (size_t i = size_t(at); i < u.size(); ++i) feed(u[i]);
    return marks;
}

// A selected match that ends before size(t) bytes have gathered since the
// previous replacement removes nothing: the count never goes below zero.
std::string swapundo(std::string p, std::string r, std::string t, BitString u) {
    std::string out;
    if (t.empty()) {
        SURE(int64_t(p.size()) + 1 == bitssize(u), "cstrsize(p)+1==bitssize(u)");
        for (size_t i = 0; i <= p.size(); ++i) {
            if (i > 0) out += p[i - 1];
            if (bitsgetb(int64_t(i), u)) out += r;
        }
        return out;
    }
    std::string pending;
    uint64_t state = 1;
    int64_t l = 0, n = bitssize(u);
    for (char c : p) {
        state = termfeed(t, state, c);
        pending += c;
        if (!termtest(t, state)) continue;
        SURE(l < n, "l<n");
        // The state runs on after a replacement, so overlapping matches use up their marks too.
        // Undoing x to "aa" in "aaaa" reads marks 1, 0, 1 and gives "xx".
        if (bitsgetb(l++, u)) {
            size_t keep = pending.size() >= t.size() ? pending.size() - t.size() : pending.size();
            out.append(pending, 0, keep);
            out += r;
            pending.clear();
        }
    }
    SURE(l == n, "l==n");
    return out + pending;
}
