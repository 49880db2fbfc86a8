// Small addresses, of 30 bits, and the swap of NUL and newline in a text.
#pragma once

#include <cstdint>
#include <string>

std::string addrnuls(std::string s);
bool addrsane(int32_t u);
void addrseal(int32_t u);
uint32_t addrvalu(uint32_t u);
