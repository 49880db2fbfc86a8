// Small helpers on native 64-bit integers: the largest power of two below a
// length (the split of byte strings and the padding of naturals), decimal
// texts of lengths and integers, bit tests and binary widths, and the
// process-wide seed cell.
#pragma once

#include <cstdint>
#include <string>

int64_t slablogb(int64_t n);
int64_t slabhigh(int64_t n);
int64_t slabrest(int64_t n);
int64_t slabtile(int64_t q, int64_t r);
std::string sizetext(int64_t n);

bool longgetb(int64_t i, int64_t x);
int64_t longsize(int64_t x);
std::string longdgts(int64_t x);
std::string longbyte(int64_t x);

// The process-wide 64-bit seed cell of the random-bit helper; start-up
// stores the calendar time there.
int64_t* deckseed();
