// The name collation: the bytes of names in their order (after r it runs
// u, s, t, v, w, z, x, y), words over it ordered by it, and the indexes
// below its size. alowfill of any byte outside it is an internal fault and
// goes to the failure reporter.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* alowalfa = "_abcdefghijklmnopqrustvwzxy";
constexpr int64_t alowsize = 27;

bool alowsane(unsigned char c);
int64_t alowfill(unsigned char c);
unsigned char alowfrom(int64_t u);
bool alowless(unsigned char a, unsigned char b);
bool alowmore(unsigned char a, unsigned char b);
int64_t alowvalu(unsigned char c);

// Words over the collation, ordered by it; a proper prefix sorts first.
bool alfaword(const std::string& s);
bool alfaless(std::string a, std::string b);
bool alfamore(std::string a, std::string b);

// The indexes of the collation: a byte read unsigned below its size.
bool blowsane(unsigned char u);
void blowseal(unsigned char u);
