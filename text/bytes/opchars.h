// The operator characters, in their order, and the letters c to r as the
// values 0 to 15.
#pragma once

#include <cstdint>

constexpr const char* citealfa = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";

bool citesane(unsigned char u);
void citeseal(unsigned char u);
int64_t citevalu(unsigned char u);
// Whether c is an operator character.
bool citewild(unsigned char c);
