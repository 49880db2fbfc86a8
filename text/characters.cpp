/*
 * Classifies single bytes and converts them to and from small numbers, mostly by their place in
 * the alphabets of the header. Converters with a limited range check it first, by SURE or by
 * ending in bothfail, so a table is not searched or indexed outside its set. The word orders
 * alfaless and alfamore rest on alowfill, and the character classes rest on oneof or on direct
 * comparisons.
 */
#include "text/characters.h"

#include <cstdlib>
#include <cstring>

#include "load/failure.h"
#include "term/check.h"

namespace {

// strchr also finds the NUL that ends the set, so NUL is excluded by hand.
bool oneof(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }

}  // namespace

// A second call undoes the first, so a text with NUL bytes can pass through a C string and be
// restored.
std::string addrnuls(std::string s) {
    for (char& c : s) {
        if (c == '\0')
            c = '\n';
        else if (c == '\n')
            c = '\0';
    }
    return s;
}

bool addrsane(int32_t u) { return u >= 0 && u <= (int32_t(1) << 30) - 1; }

void addrseal(int32_t u) { SURE(addrsane(u), "addrsane(u)"); }

uint32_t addrvalu(uint32_t u) { return u; }

void adgtseal(unsigned char c) { SURE(adgtsane(c), "adgtsane(u)"); }

int64_t adgtvalu(unsigned char c) {
    adgtseal(c);
    return c - '0';
}

bool alowsane(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z'); }

int64_t alowfill(unsigned char c) {
    // The place in alowalfa is the value: "_" is 0, "a" is 1, "u" is 19 and "s" is 20. The test
    // beforehand keeps strchr from returning null.
    if (alowsane(c)) return std::strchr(alowalfa, c) - alowalfa;
    bothfail("alowfill");
}

unsigned char alowfrom(int64_t u) {
    SURE(u >= 0, "u>=0");
    SURE(u < alowsize, "u<27");
    return static_cast<unsigned char>(alowalfa[u]);
}

bool alowless(unsigned char a, unsigned char b) { return alowfill(a) < alowfill(b); }

bool alowmore(unsigned char a, unsigned char b) { return alowfill(a) > alowfill(b); }

int64_t alowvalu(unsigned char c) { return alowfill(c); }

bool alfaword(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!alowsane(c)) return false;
    return true;
}

// Both orders walk the common prefix until the first differing byte; every
// byte met on the way must be in the collation.
bool alfaless(std::string a, std::string b) {
    for (size_t k = 0;; ++k) {
        // The end of b is tested first, so equal words answer false; "ab" against "abc" then runs
        // out of a and answers true. alfamore tests the ends the other way round for the same
        // reason.
        if (k == b.size()) return false;
        if (k == a.size()) return true;
        if (alowless(a[k], b[k])) return true;
        if (alowmore(a[k], b[k])) return false;
    }
}

bool alfamore(std::string a, std::string b) {
    for (size_t k = 0;; ++k) {
        if (k == a.size()) return false;
        if (k == b.size()) return true;
        if (alowless(a[k], b[k])) return false;
        if (alowmore(a[k], b[k])) return true;
    }
}

// Takes a collation value from 0 to 26, not a letter.
bool blowsane(unsigned char u) { return u < alowsize; }

void blowseal(unsigned char u) { SURE(blowsane(u), "blowsane(u)"); }

// One stage of an addition, run from the lowest bit up with the same carry variable: three ones
// make 3, which gives bit 1 and carry 1.
bool boolplus(bool& carry, bool a, bool b) {
    int k = int(carry) + int(a) + int(b);
    carry = k >= 2;
    return k % 2 != 0;
}

bool boolsubt(bool& borrow, bool a, bool b) {
    // d runs from -2 to 1, and its lowest bit is the result: 0 - 1 - 1 = -2 gives bit 0 and a
    // borrow.
    int d = int(a) - int(b) - int(borrow);
    borrow = d < 0;
    return (d & 1) != 0;
}

int64_t chexbyte(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    bothfail("chexbyte");
}

unsigned char chexchar(int64_t u) {
    SURE(u >= 0, "u>=0");
    SURE(u < 16, "u<16");
    return static_cast<unsigned char>(chexalfa[u]);
}

bool chexsane(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool citesane(unsigned char u) { return u >= 'c' && u <= 'r'; }

void citeseal(unsigned char u) { SURE(citesane(u), "citesane(u)"); }

int64_t citevalu(unsigned char u) {
    citeseal(u);
    return u - 'c';
}

bool citewild(unsigned char c) { return oneof(citealfa, c); }

bool ctrlsane(unsigned char u) { return (u >= 'a' && u <= 'z') || u == ' ' || u == '_'; }

void ctrlseal(unsigned char u) { SURE(ctrlsane(u), "ctrlsane(u)"); }

// The blank gives 0, "a" to "z" give 1 to 26 and the underscore gives 31; no input gives 27 to 30.
unsigned char ctrlcode(unsigned char c) {
    ctrlseal(c);
    if (c == ' ') return 0;
    if (c == '_') return 31;
    return static_cast<unsigned char>(c - 'a' + 1);
}

std::string ctrlcstr(unsigned char c) { return charcstr(ctrlcode(c)); }

std::string ctrltext(const char* text) { return std::string(text); }

bool quizsane(unsigned char u) {
    // Read as signed, bytes from 128 up are negative and fail the lower bound.
    signed char s = static_cast<signed char>(u);
    return s >= 33 && s <= 126 && u != ',' && u != '[' && u != ']' && u != '_';
}

void quizseal(unsigned char u) { SURE(quizsane(u), "quizsane(u)"); }

int64_t quizvalu(unsigned char c) {
    quizseal(c);
    // quizalfa has upper case only, so without this step strchr would return null for a small
    // letter. Both "a" and "A" give 10.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    return std::strchr(quizalfa, c) - quizalfa;
}

void exithalt(std::string) { std::abort(); }

// charbind, charmono, charlift and charfall share no byte, and together they cover the 33 bytes of
// charspec. A symbol added to one of them must go into charspec too, or charjust will also claim
// it.
bool charbind(unsigned char c) { return oneof("\n #%&'*+,-./:;<=>?@\\^|", c); }

bool charfall(unsigned char c) { return c == ')' || c == ']' || c == '}'; }

bool charlift(unsigned char c) { return c == '(' || c == '[' || c == '{'; }

bool charmono(unsigned char c) { return oneof("!\"$`~", c); }

// The 24 symbols of the glyph table, brackets of all three kinds, the comma,
// the blank and the newline.
bool charspec(unsigned char c) { return oneof("~!@#$%^&*<>-|+/=\\.`'\":;?()[]{}, \n", c); }

bool charjust(unsigned char c) { return !charspec(c); }

bool chardgit(unsigned char c) { return adgtsane(c); }

bool charsane(unsigned char) { return true; }

// The count is explicit, so NUL gives a string of one byte, not an empty one.
std::string charcstr(unsigned char c) { return std::string(1, char(c)); }

std::string chardcml(unsigned char c) { return std::to_string(int(static_cast<signed char>(c))); }
