// Small numeric helpers: nibbles and byte images of words (uint), the
// text-and-count record (tall), a band of numbers from 1000 that wraps after
// 1023 (team), the numbering of the integers by codes from 3 up (troi) and
// the split of a definition header into its name and body (snip).
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

// The 4 bits of a from bit 60 - 4i up, i from 0 (the top four) to 15; 0 for
// any other i.
uint64_t uintnibl(uint64_t a, int64_t i);
// The 4 bytes of v, least significant first.
std::string uintquad(int32_t v);

struct Tall {
    std::string text;
    int32_t number;
};
Tall tallmake(std::string text, int32_t number);
// False for every record: what it should accept is open.
bool tallsane(const Tall& t);

uint64_t teamwrap(uint64_t a);
uint64_t teamnext(uint64_t a, uint64_t b);

// Codes 2z + 3 for z >= 0 and 2 - 2z for z < 0. Codes stay below 2^63: an
// integer beyond +-(2^62 - 2) takes the code of the nearest one within.
constexpr int64_t troimost = (int64_t(1) << 62) - 2;
int64_t troiturn(int64_t z);
// The integer of a code, dividing toward zero; defined for every c.
int64_t troivalu(int64_t c);
int64_t troisucc(int64_t c);
int64_t troisubt(int64_t c);
bool troisane(std::string t);
void troiseal(std::string t);  // "troisane(t)"

// A header is blanks, a name of "_" and "a" to "z", blanks or newlines and
// a backslash. snipname gives the name and sniprest what follows the
// backslash; both give "" for any other text.
std::string snipname(std::string t);
std::string sniprest(std::string t);
bool snipsome(std::string t);
