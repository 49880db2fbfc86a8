// Small helpers on native 64-bit integers: the largest power of two below a
// length (the split of byte strings and the padding of naturals), decimal
// texts of lengths and integers, bit tests and binary widths, and the
// process-wide seed cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decimal texts of at most this many digits hold values below 10^19 < 2^64,
// so they are read and computed in one native word.
constexpr size_t wordtext = 19;
constexpr uint64_t wordtenpower = 10000000000000000000ull;  // 10^wordtext

// The value of a decimal digit; a byte that is no digit reads as 0, so no
// text can fault a reader.
inline unsigned tensdigit(char c) {
    unsigned u = unsigned(static_cast<unsigned char>(c)) - '0';
    return u < 10 ? u : 0;
}

// The value modulo 2^64 of the digits from first to last, the first the most
// significant: the one reader of digit runs for every decimal form (reverse
// iterators read a least-significant-first text).
template <class It>
inline uint64_t tensword(It first, It last) {
    uint64_t v = 0;
    for (; first != last; ++first) v = v * 10 + tensdigit(*first);
    return v;
}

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
