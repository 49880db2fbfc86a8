// The classes of program-text bytes with which the parser and the printers
// sort bytes, and the one-byte and decimal texts of a byte.
#pragma once

#include <string>

bool charbind(unsigned char c);
bool charfall(unsigned char c);
bool charlift(unsigned char c);
bool charmono(unsigned char c);
bool charspec(unsigned char c);
bool charjust(unsigned char c);
bool chardgit(unsigned char c);
bool charsane(unsigned char c);
std::string charcstr(unsigned char c);
// The decimal text of the byte read signed: 200 gives "-56".
std::string chardcml(unsigned char c);
// Whether c is one of the bytes of set (never NUL).
bool charsome(const char* set, unsigned char c);
