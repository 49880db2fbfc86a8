// Small helpers on native 64-bit integers: digit runs read and written,
// eight digits at a time in one word where they are long, the largest power
// of two below a length (the split of byte strings and the padding of
// naturals), decimal texts of lengths and integers, bit tests and binary
// widths, and the process-wide seed cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Eight digits at a time, as one little-endian word of their bytes: the
// first (most significant) digit is the lowest byte.
inline uint64_t eightload(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Every byte is '0' to '9': its high nibble is 3, and adding 6 does not
// carry out of its low nibble.
inline bool eightsane(uint64_t w) {
    constexpr uint64_t high = 0xF0F0F0F0F0F0F0F0ull, three = 0x3030303030303030ull, six = 0x0606060606060606ull;
    return (w & high) == three && ((w + six) & high) == three;
}

// The value of eight digits, pairs, then fours, then the whole.
inline uint64_t eightvalu(uint64_t w) {
    w = ((w & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
    w = ((w & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    return ((w & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
}

// q < 10^8 as exactly eight digits, written as one word: the two halves of
// four digits in the two 32-bit lanes, each split into pairs in 16-bit
// lanes and each pair into digits in bytes, by multiplications that are
// exact division by 100 and by 10 in that range.
[[gnu::always_inline]] inline void eightput(char* out, uint64_t q) {
    uint64_t v = (q / 10000) | ((q % 10000) << 32);
    uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;
    v = hundreds | ((v - 100 * hundreds) << 16);
    uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;
    v = (tens | ((v - 10 * tens) << 8)) + 0x3030303030303030ull;
    std::memcpy(out, &v, sizeof v);
}

// The hundred digit pairs "00" to "99", two bytes each.
inline constexpr char digitpairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// q < 10^9 as exactly nine digits: its top digit, then four pairs from the
// table. In a long run of limbs the table loads beat the word arithmetic of
// eightput, whose steps form one dependent chain per limb.
[[gnu::always_inline]] inline void nineput(char* out, uint32_t q) {
    constexpr uint32_t teneight = 100000000, tenfour = 10000;
    uint32_t low = q % teneight, high = low / tenfour, rest = low % tenfour;
    out[0] = char('0' + q / teneight);
    std::memcpy(out + 1, digitpairs + 2 * (high / 100), 2);
    std::memcpy(out + 3, digitpairs + 2 * (high % 100), 2);
    std::memcpy(out + 5, digitpairs + 2 * (rest / 100), 2);
    std::memcpy(out + 7, digitpairs + 2 * (rest % 100), 2);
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

