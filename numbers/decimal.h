// Exact arithmetic on unbounded naturals held as decimal digits, least
// significant first ("4201" is 1024). High zeros are allowed everywhere and
// kept where a comment says so; comparisons and the display ignore them.
// Every operation reads a byte that is no decimal digit as the digit 0
// (only dcmllook and dcmllord show the byte itself), so no text can fault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/naturals.h"
#include "term/graph/term.h"

using DecimalDigits = std::string;

char dcmllook(int64_t i, std::string_view d);  // '0' at and past the end
int dcmllord(int64_t i, std::string_view d);   // the byte minus 48; 0 past the end
bool dcmlnill(std::string_view d);
bool dcmllone(std::string_view d);
bool dcmleven(std::string_view d);
bool dcmlless(std::string_view a, std::string_view b);
bool dcmllteq(std::string_view a, std::string_view b);

// Lengths: dcmlplus has max(lengths) digits, one more on a final carry;
// dcmldash the length of q; dcmlmone the length of b, one more on a carry;
// dcmlmult max(la + lb - 1, the product's digits), "" for an empty operand;
// dcmlover and dcmlcent the length of a; dcmlhalf the length of d.
DecimalDigits dcmlplus(std::string_view a, std::string_view b);
DecimalDigits dcmldash(std::string_view q, std::string_view r);  // "dcmllteq(r,q)"
DecimalDigits dcmlmone(int8_t q, std::string_view b);             // q in 0..9
// d * 10^k for k >= 0; for k < 0 the -k lowest digits go ("0" when none is left).
DecimalDigits dcmlshft(std::string_view d, int64_t k);
DecimalDigits dcmlmult(std::string_view a, std::string_view b);
// The largest q in 0..9 with b * q <= rem (9 when the search runs out).
int8_t dcmlpick(std::string_view rem, std::string_view b);
// A zero divisor gives what digit-by-digit long division gives: all nines
// for the quotient and the dividend itself for the remainder.
DecimalDigits dcmlover(std::string_view a, std::string_view b);
DecimalDigits dcmlcent(std::string_view a, std::string_view b);
DecimalDigits dcmlhalf(std::string_view d);
// a^b: "1" for a zero b, a itself for b = 1, else the power without high
// zeros ("" for a zero power).
DecimalDigits dcmlpowa(std::string_view a, std::string_view b);
// Most significant digit first, no leading zeros, "0" for zero.
std::string dcmldisp(std::string_view d);
Term dcmlnode(std::string_view d);
bool dcmlsane(std::string_view s);  // empty, or a digit first
void dcmlseal(std::string_view s);
void dcmlwrit(int64_t i, char j, DecimalDigits& d);

// The decimal digits of a binary natural, most significant first ("" for
// zero): the conversion under every bit string written as a number text.
std::string dcmlbins(const Limbs& a);
