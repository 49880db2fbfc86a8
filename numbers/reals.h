// Reals: IEEE-754 doubles and the leaves that carry them. A real leaf is a
// blank and the double's eight image bytes, low byte first, so every double
// (NaN payloads and the sign of zero included) reads back with the same 64
// bits. Everything here works on the 64-bit image, never through arithmetic,
// and no read of a leaf passes its allocation, however short it is.
#pragma once

#include <cstdint>
#include <string>

#include "term/graph/term.h"

// The text of a real leaf: a blank and the eight image bytes.
constexpr size_t realsize = 9;
constexpr char realmark = ' ';

// The double x and its image (bit 63 sign, 52-62 exponent, 0-51 mantissa).
uint64_t realxray(double x);
bool realpeek(int64_t a, double x);  // false for a >= 64
bool realmbit(int64_t q, double x);  // "q>=0", "q<52"
int64_t realmexp(double x);
uint64_t realmtsa(double x);
bool realsign(double x);  // the sign bit is clear
bool realless(double x);  // the sign bit is set
bool realrnil(double x);  // +0.0 only
// -0.0, the infinities and the NaNs.
bool realrare(double x);
bool realsane(double x);
bool realsome(double x);  // not a zero of either sign
// The binary exponent of the highest set bit of |x|, for a finite x other
// than a zero: "realsane(p)", then "realsome(p)".
int64_t realrung(double x);
double realseti(int64_t a, bool b, double x);  // "a>=0", "a<64"
double realsete(int64_t a, bool b, double x);  // exponent bit a
double realsetx(int16_t q, double x);          // "q>=0", "q<2048"
// A negative a counts from 64: -1 is the sign bit.
double realwrit(int64_t a, bool b, double x);
std::string realbyte(double x);  // eight bytes, low byte first
Term realwrap(double x);
std::string realdisp(double x);  // "%e"
// Each image bit from 0 to 63 as "1" or "0", a blank before bits 52 and 63.
std::string realbins(double x);
double realtest();
void realtext();

bool truesane(Term t);
void trueseal(Term t);  // "truesane(p)"
// A blank leaf shorter than nine bytes stands for the image of the bytes it
// has after the blank, the missing high bytes zero.
double truereal(Term t);
uint64_t trueword(Term t);
Term truepack(double x);
// A new real leaf from an image, for callers that carry images.
Term truemake(uint64_t w);
Term truezero();
Term truenans();  // the quiet NaN 7FF9000000000000
Term truetext(Term t);  // "[" "%e" "]"
// The complete tree of depth 6 over the image bits, bit 0 leftmost: each
// bit the leaf K when set and H when clear, each inner node ((V l) r).
Term truetree(Term t);
