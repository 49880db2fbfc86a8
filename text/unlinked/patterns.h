// Short patterns in byte strings: the pattern-letter test, a bit-parallel
// shift-and matcher for patterns under 64 bytes (bit j of the state is set
// when the last j bytes fed match the first j pattern bytes; bit 0 is always
// set), and replacement with marks that make it reversible.
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

#include "numbers/bitstrings.h"

// The longest pattern is one byte shorter, so the state fits one word.
constexpr int64_t termroom = 64;

// Whether the pattern byte c accepts the subject byte s; letters of the
// pattern stand for classes of bytes.
bool compchar(unsigned char c, unsigned char s);
bool termsane(std::string t);
void termseal(std::string t);
uint64_t termmask(std::string t, unsigned char a);
uint64_t termsets(std::string t, unsigned char a);
uint64_t termstep(uint64_t u);
uint64_t termfeed(std::string t, uint64_t u, unsigned char a);
uint64_t termscan(std::string t, uint64_t u, unsigned char a);
bool termtest(std::string t, uint64_t u);

std::string swapsubs(std::string text, std::string from, std::string to);
// One bit per match of t in swapsubs(u, p, t), in the order the matches end:
// 1 exactly for the inserted copies of t.
BitString swapmark(std::string u, std::string p, std::string t);
// p with the selected matches of t replaced by r; with the marks of swapmark
// it undoes swapsubs.
std::string swapundo(std::string p, std::string r, std::string t, BitString u);
