/*
 * Sorts bytes into classes by comparison or by looking them up in a set; only charjust and
 * charsane accept NUL.
 */
#include "text/bytes/charclasses.h"

#include <cstring>

#include "text/bytes/digitbytes.h"

bool charbind(unsigned char c) { return charsome("\n #%&'*+,-./:;<=>?@\\^|", c); }

bool charfall(unsigned char c) { return c == ')' || c == ']' || c == '}'; }

bool charlift(unsigned char c) { return c == '(' || c == '[' || c == '{'; }

bool charmono(unsigned char c) { return charsome("!\"$`~", c); }

// The 24 symbols of the glyph table, brackets of all three kinds, the comma,
// the blank and the newline.
bool charspec(unsigned char c) { return charsome("~!@#$%^&*<>-|+/=\\.`'\":;?()[]{}, \n", c); }

// What remains is letters, digits, the underscore, control bytes other than the newline, and bytes
// from 127 up.
bool charjust(unsigned char c) { return !charspec(c); }

bool chardgit(unsigned char c) { return adgtsane(c); }

bool charsane(unsigned char) { return true; }

std::string charcstr(unsigned char c) { return std::string(1, char(c)); }

std::string chardcml(unsigned char c) { return std::to_string(int(static_cast<signed char>(c))); }

// strchr also finds the terminating NUL of set, so NUL has to be ruled out first.
bool charsome(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }
