// Decimal and hexadecimal digits as bytes. The decimal test is inline:
// number texts are checked digit by digit on every step that takes a
// number apart. chexchar writes upper case only.
#pragma once

#include <cstdint>

constexpr const char* chexalfa = "0123456789ABCDEF";

inline bool adgtsane(unsigned char c) { return c >= '0' && c <= '9'; }
void adgtseal(unsigned char c);
int64_t adgtvalu(unsigned char c);

int64_t chexbyte(unsigned char c);
unsigned char chexchar(int64_t u);
bool chexsane(unsigned char c);
