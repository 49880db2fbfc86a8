// Brackets and positions of program text: the bracket classes, and the
// five-symbol position code that the bracket and comma check writes into its
// messages. (Which texts may name a definition is text/bytes/names.)
#pragma once

#include <cstdint>
#include <string>

#include "text/bytes/charclasses.h"

// The largest position a position code can spell; it is written "!!!!!".
constexpr int64_t sitemost = int64_t(1) << 30;

bool nchrsane(unsigned char u);
bool nchrseal(unsigned char u);
inline bool liftsane(unsigned char u) { return charlift(u); }
inline bool fallsane(unsigned char u) { return charfall(u); }
bool liftseal(unsigned char u);
bool fallseal(unsigned char u);
// Whether the closer c is the partner of the opener o.
bool nchrpair(unsigned char o, unsigned char c);
// "parenthesis", "bracket" or "wing".
std::string nchrword(unsigned char u);
inline bool nchrmono(unsigned char u) { return charmono(u); }

bool sitesane(int64_t u);
bool siteseal(int64_t u);
std::string sitecode(int64_t u);
// Sets out to the error string type + "[" + code + "]" + message; answers
// false, which the bracket and comma check hands on as its own result.
bool docksite(std::string type, int64_t u, std::string message, std::string& out);

// Helpers that nothing in the loader calls, kept with the names and codes.
// The decimal text of n, a minus sign before a negative one.
std::string siteasci(int32_t n);
// Whether bit a of b is set, for 0 <= a <= 30; false for any other a. A
// negative b is read in two's complement.
bool sitebitq(int32_t a, int32_t b);
// The number of binary digits of the magnitude of n: 0 for 0, 1 for 1 and -1.
int32_t sitebits(int32_t n);
// An order of directory entries, true when a goes first: a name ending in
// "/" before one that does not (two such compared without it), then "."
// before every other name and ".." before every other but ".", the rest in
// byte order. The shape of the name sets' order (SortLess).
bool ndirless(std::string a, std::string b);
