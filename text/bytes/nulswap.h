// The swap of NUL and newline in a text: every NUL becomes a newline and
// every newline a NUL, other bytes and the length unchanged, so the swap
// undoes itself.
#pragma once

#include <string>

std::string addrnuls(std::string s);
