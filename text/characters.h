// Byte-level vocabulary of program text and values: the name collation,
// decimal digits, operator characters and the character classes with which
// the parser and the printers sort bytes.
#pragma once

#include <string>

constexpr const char* alowalfa = "_abcdefghijklmnopqrustvwzxy";
constexpr const char* citealfa = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";

bool adgtsane(unsigned char c);
bool alowsane(unsigned char c);
bool alfaword(const std::string& s);
bool citewild(unsigned char c);

bool charbind(unsigned char c);
bool charfall(unsigned char c);
bool charlift(unsigned char c);
bool charmono(unsigned char c);
bool charspec(unsigned char c);
bool charjust(unsigned char c);
std::string charcstr(unsigned char c);
