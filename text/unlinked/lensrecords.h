// The lens record: a 32-bit integer, two length-prefixed fields (length + 32
// in one byte, 0-63) and a bit-string tail. Readers of a lens record never
// leave the record. Nothing in the interpreter calls this module, so zorv
// does not link it.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/bitstrings.h"

std::string lenswrap(int32_t a, std::string x, std::string y, BitString t);
int64_t lensaddr(std::string u);
// A field whose length byte is missing or below 32 is empty, and one that
// claims more bytes than the record holds ends with the record.
std::string lensfrst(std::string u);
std::string lensnext(std::string u);
std::string lensrest(std::string u);
