#include "text/characters.h"

#include <cstring>

namespace {

bool oneof(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }

}  // namespace

bool adgtsane(unsigned char c) { return c >= '0' && c <= '9'; }

bool alowsane(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z'); }

bool alfaword(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!alowsane(c)) return false;
    return true;
}

bool citewild(unsigned char c) { return oneof(citealfa, c); }

bool charbind(unsigned char c) { return oneof("\n #%&'*+,-./:;<=>?@\\^|", c); }

bool charfall(unsigned char c) { return c == ')' || c == ']' || c == '}'; }

bool charlift(unsigned char c) { return c == '(' || c == '[' || c == '{'; }

bool charmono(unsigned char c) { return oneof("!\"$`~", c); }

// The 24 symbols of the glyph table, brackets of all three kinds, the comma,
// the blank and the newline.
bool charspec(unsigned char c) { return oneof("~!@#$%^&*<>-|+/=\\.`'\":;?()[]{}, \n", c); }

bool charjust(unsigned char c) { return !charspec(c); }

std::string charcstr(unsigned char c) { return std::string(1, char(c)); }
