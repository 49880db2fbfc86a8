// Control codes named by a letter, the blank or the underscore: the blank
// is 0, a to z are 1 to 26 and the underscore is 31.
#pragma once

#include <string>

bool ctrlsane(unsigned char u);
void ctrlseal(unsigned char u);
unsigned char ctrlcode(unsigned char c);
std::string ctrlcstr(unsigned char c);
std::string ctrltext(const char* text);
