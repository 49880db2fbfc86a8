/*
 * Classifies operator characters and converts letters to small values, sealing first.
 */
#include "text/bytes/opchars.h"

#include <cstring>

#include "term/base/stops.h"
#include "text/bytes/charclasses.h"

bool citesane(unsigned char u) { return u >= 'c' && u <= 'r'; }

void citeseal(unsigned char u) { SURE(citesane(u), "citesane(u)"); }

int64_t citevalu(unsigned char u) {
    citeseal(u);
    // After the seal this lies in 0 to 15; e gives 2.
    return u - 'c';
}

bool citewild(unsigned char c) { return charsome(citealfa, c); }
