// Dyadic digit strings: an exact binary fraction as a byte string of bits
// (bit p is bit p % 8 of byte p / 8). Bit 0 is the sign flag (set for a
// non-negative value); the digit of 2^e sits at position 2e + 1 for e >= 0
// and -2e for e < 0, so each byte added at the end extends the range by four
// exponents each way. No bit set is the undefined value; trailing zero bytes
// change nothing but the size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using DyadicDigits = std::string;

// Exponents and positions (rage).
int64_t ragecode(int64_t e);
int64_t ragerank(int64_t p);  // "ragesane(u)"
int64_t ragedown(int64_t p);
int64_t ragemore(int64_t p);
bool ragesane(int64_t u);
void rageseal(int64_t u);

// Digits and magnitudes (rake). The comparisons, the sum and the difference
// read digits only, never the sign flag. rakewrit lengthens d with zero
// bytes up to the digit's position, also when it writes a 0.
bool rakelook(int64_t e, std::string_view d);
DyadicDigits& rakewrit(int64_t e, bool b, DyadicDigits& d);
int64_t rakesize(std::string_view d);
bool rakesane(std::string_view d);
void rakeseal(std::string_view d);  // "rakesane(p)"
bool rakesome(std::string_view d);
bool rakenone(std::string_view d);
int64_t rakerank(std::string_view d);  // "rakesome(u)"
bool rakeless(std::string_view a, std::string_view b);
bool rakelteq(std::string_view a, std::string_view b);
// The sum starts from the empty string, so its sign flag is clear, unless
// one operand has no digit and the other comes back as it was given.
DyadicDigits rakeplus(std::string_view a, std::string_view b);
// q - r for r no larger than q ("rakelteq(r,q)"); the result has its sign
// flag set, so equal operands give zero, never the undefined value.
DyadicDigits rakedash(std::string_view q, std::string_view r);
DyadicDigits rakezero();
