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
// iterators read a least-significant-first text). A byte that is no digit
// reads as 0 and clears digits, for the readers that must reject such a
// text. It runs on every operand of small-integer arithmetic: the loop
// holds one multiply-add and a branch that a digit run never takes.
template <class It>
inline uint64_t tensword(It first, It last, bool& digits) {
    uint64_t v = 0;
    digits = true;
    for (; first != last; ++first) {
        unsigned u = unsigned(static_cast<unsigned char>(*first)) - '0';
        if (u > 9) [[unlikely]] {
            digits = false;
            u = 0;
        }
        v = v * 10 + u;
    }
    return v;
}

template <class It>
inline uint64_t tensword(It first, It last) {
    bool digits;
    return tensword(first, last, digits);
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
