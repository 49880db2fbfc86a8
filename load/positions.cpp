#include "load/positions.h"

#include "numbers/native.h"
#include "term/base/stops.h"
#include "text/bytes/digits.h"

bool nchrsane(unsigned char u) { return charlift(u) || charfall(u); }

bool nchrseal(unsigned char u) {
    SURE(nchrsane(u), "nchrsane(u)");
    return true;
}

bool liftseal(unsigned char u) {
    SURE(liftsane(u), "liftsane(u)");
    return true;
}

bool fallseal(unsigned char u) {
    SURE(fallsane(u), "fallsane(u)");
    return true;
}

bool nchrpair(unsigned char o, unsigned char c) {
    liftseal(o);
    fallseal(c);
    return (o == '(' && c == ')') || (o == '[' && c == ']') || (o == '{' && c == '}');
}

std::string nchrword(unsigned char u) {
    nchrseal(u);
    if (u == '(' || u == ')') return "parenthesis";
    if (u == '[' || u == ']') return "bracket";
    return "wing";
}

bool sitesane(int64_t u) { return u >= 0 && u <= sitemost; }

bool siteseal(int64_t u) {
    SURE(sitesane(u), "sitesane(u)");
    return true;
}

std::string sitecode(int64_t u) {
    siteseal(u);
    if (u == sitemost) return "!!!!!";
    std::string code(5, ',');
    for (int i = 4; i >= 0; --i, u >>= 6) code[size_t(i)] = basechar(u & 63);
    return code;
}

bool docksite(std::string type, int64_t u, std::string message, std::string& out) {
    out = std::move(type) + "[" + sitecode(u) + "]" + std::move(message);
    return false;
}

// The 32-bit forms of the native-integer helpers: every 32-bit value widens
// to the 64-bit one with the same text, bits 0 to 30 and magnitude.
std::string siteasci(int32_t n) { return longdgts(n); }

bool sitebitq(int32_t a, int32_t b) { return a <= 30 && longgetb(a, b); }

int32_t sitebits(int32_t n) { return int32_t(longsize(n)); }

bool ndirless(std::string a, std::string b) {
    bool da = !a.empty() && a.back() == '/', db = !b.empty() && b.back() == '/';
    if (da != db) return da;
    if (da) {
        a.pop_back();
        b.pop_back();
    }
    if (a == b) return false;
    for (const char* first : {".", ".."}) {
        if (a == first) return true;
        if (b == first) return false;
    }
    return a < b;
}
