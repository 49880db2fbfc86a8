/*
 * Maps a permitted byte to its control code, sealing the argument before any arithmetic.
 */
#include "text/bytes/controls.h"

#include <cstring>

#include "term/base/stops.h"
#include "text/bytes/charclasses.h"

bool ctrlsane(unsigned char u) { return (u >= 'a' && u <= 'z') || u == ' ' || u == '_'; }

void ctrlseal(unsigned char u) { SURE(ctrlsane(u), "ctrlsane(u)"); }

unsigned char ctrlcode(unsigned char c) {
    ctrlseal(c);
    if (c == ' ') return 0;
    if (c == '_') return 31;
    // The seal leaves only letters here, so c gives 3.
    return static_cast<unsigned char>(c - 'a' + 1);
}

std::string ctrlcstr(unsigned char c) { return charcstr(ctrlcode(c)); }

// Copies the text as it stands, without conversion or seal.
std::string ctrltext(const char* text) { return std::string(text); }
