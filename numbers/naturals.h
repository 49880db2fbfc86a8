// Unbounded naturals held as the bits of a byte string, least significant
// bit first (bit i is bit i % 8 of byte i / 8). The empty string is zero and
// zero bytes at the top change nothing, so a value has many encodings; each
// operation trims or pads its result only as its comment says. Underneath
// sits a word-level core on 64-bit limbs, which every operation that would
// otherwise walk bits one by one goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using BigNatural = std::string;

// One bit of one byte: bit 0 is the least significant. bytegetb is false
// above bit 7; bytesetb stops on an index outside 0..7.
bool bytegetb(int64_t i, unsigned char u);
unsigned char bytesetb(int64_t a, bool b, unsigned char u);

// Bit indexes, shifts and native operands are never negative; the divisors
// of strnovrw and strndrem lie in 1..2^62.
BigNatural strnzero();
BigNatural strnzpad(int64_t n);                      // ceil(n / 8) zero bytes
int64_t strnsize(std::string_view u);                // 8 * length
bool strnlook(int64_t i, std::string_view u);        // false at and past the end
BigNatural& strnwrit(int64_t i, bool b, BigNatural& u);  // grows u, in place
bool strnsome(std::string_view u);
bool strnnone(std::string_view u);
int64_t strnrank(std::string_view u);  // index of the highest set bit + 1
int64_t strnclow(std::string_view u);  // set bits from bit 0 upwards
bool strnaodd(std::string_view u);
bool strneven(std::string_view u);
bool strnless(std::string_view a, std::string_view b);
bool strnlteq(std::string_view a, std::string_view b);
bool strnsame(std::string_view a, std::string_view b);
BigNatural strntrim(std::string_view u);
// The bit string of a non-zero natural: the bytes up to the highest set one.
// Zero is an internal fault (the failure reporter, tag "strnbits").
BigNatural strnbits(std::string_view u);

// Results keep these lengths: strnincr the length of u, one byte more when
// every bit of u is set; strndrop, strnovrw, strnhalf and strnsubt (of q)
// the length of their first argument; strnplus max(lengths) + 1; strnpluw
// floor(n / 8) + 1 for n = max(rank of u, binary digits of m); strnshft
// floor((k + 8 * length - 1) / 8) + 1 ("" for an empty u); strnover the
// length of a. strnmulw, strnmult and strnsqrt are trimmed.
BigNatural strnincr(std::string_view u);
BigNatural strndrop(std::string_view u);  // stops on zero: "strnsome(u)"
BigNatural strnplus(std::string_view a, std::string_view b);
BigNatural strnpluw(std::string_view u, int64_t m);   // bit 63 of m unused
BigNatural strnsubt(std::string_view q, std::string_view r);  // "strnlteq(r,q)"
BigNatural strnshft(int64_t k, std::string_view u);   // u * 2^k
BigNatural strnmulw(std::string_view u, int64_t m);   // bit 63 of m unused
BigNatural strnmult(std::string_view a, std::string_view b);
BigNatural strnovrw(std::string_view u, int64_t d);
BigNatural strnhalf(std::string_view u);
int64_t strndrem(std::string_view u, int64_t d);
// floor(a / b). A zero b gives all ones over the length of a, as the
// bit-serial division would.
BigNatural strnover(std::string_view a, std::string_view b);
BigNatural strnsqrt(std::string_view u);

// The word-level core (numbers/limbs.h in base 2^64): a natural as
// little-endian 64-bit limbs with no zero limb at the top (zero has none).
using Limbs = std::vector<uint64_t>;
Limbs limbfrom(std::string_view u);
BigNatural limbmake(const Limbs& a);  // trimmed bytes
Limbs limbshl(const Limbs& a, uint64_t k);  // a * 2^k
Limbs limbshr(const Limbs& a, uint64_t k);  // floor(a / 2^k)
// A text of decimal digits (most significant first; every byte a digit)
// read as limbs. The other direction is dcmlbins (numbers/decimal.h).
Limbs limbread(std::string_view digits);
