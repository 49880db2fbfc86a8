// The 64-symbol digit alphabet in which byte-string lengths and source
// positions are written, most significant symbol first; the comma is zero.
#pragma once

#include <cstdint>

constexpr const char* basealfa = ",_abcdefghijklmnopqrustvwzxy0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY";

bool basesane(int64_t u);
void baseseal(int64_t u);
char basechar(int64_t u);
bool facesane(unsigned char c);
void faceseal(unsigned char c);
int64_t facedigt(unsigned char c);
int64_t basebyte(unsigned char u);

// The value of c as a digit, or -1 when c is no symbol of the alphabet.
int64_t facetry(unsigned char c);
