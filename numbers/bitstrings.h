// Bit strings: a finite sequence of data bits held as a natural whose
// highest set bit is a sentinel, so the sequence of s bits is the natural
// 2^s + (the bits). Valid exactly when not empty and the last byte is not 0;
// the empty sequence is the byte 01. Also the native 64-bit word helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/naturals.h"
#include "term/graph/term.h"

using BitString = std::string;

bool bitssane(std::string_view u);
void bitsseal(std::string_view u);  // "bitssane(u)"
// The operations below assert a valid bit string.
int64_t bitssize(std::string_view u);
bool bitsgetb(int64_t a, std::string_view b);  // "a>=0", "a<bitssize(b)"
// Appends a bit above the data bits, in place.
BitString& bitspush(BitString& u, bool bit);
BitString bitscats(std::string_view a, std::string_view b);
BitString bitsrevs(std::string_view u);
// The bit list of cells ((J b) rest) over the leaf K, data bit 0 first,
// b the leaf K for a set bit and H for a clear one.
Term bitsjays(std::string_view u);
std::string bitsshow(std::string_view u);  // "1" / "0" per data bit, bit 0 first
char bitsword(unsigned char u);            // the collation letter u; "u<27"
// The number text of a bit string, under the names the callers use.
std::string bitsnumb(std::string_view b);
std::string bitstext(std::string_view b);
std::string bitsdgts(std::string_view b);

bool wordgetb(int64_t i, uint64_t w);  // false above bit 63
uint64_t wordsetb(int64_t a, bool b, uint64_t x);  // "a>=0", "a<64"
double wordreal(uint64_t w);  // the double with this image
std::string worddgts(uint64_t w);  // the word as a signed decimal ("%lld")
// 64 characters: character i is "1" when w >> i is not 0.
std::string wordbits(uint64_t w);
