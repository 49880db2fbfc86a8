// Small operations on byte strings (counted bytes that may hold NUL), taken
// by value and answered as new values, and the escaped form in which a file
// name is shown in a report.
#pragma once

#include <cstdint>
#include <string>

int64_t cstrsize(std::string u);
bool cstrsome(std::string u);
bool cstrnone(std::string u);
bool cstrlone(std::string u);
bool cstrsane(std::string u);
char cstrhead(std::string u);
char cstrlast(std::string u);
std::string cstrpeel(std::string u);
std::string cstrrevs(std::string u);
int32_t cstrcode(std::string u);
bool cstrdawn(std::string a, std::string b);
bool cstrends(std::string a, std::string b);
int64_t cstrfind(int64_t o, std::string p, std::string q);
int64_t cstrhigh(std::string u, int64_t i);
std::string cstrsubs(std::string text, std::string from, std::string to);
std::string cstrmult(std::string u, int64_t s);
std::string cstrzero(int64_t n);
std::string cstrdump(std::string u);
