/*
 * Swaps two bytes in a copied text and bounds addresses.
 */
#include "text/bytes/smalladdresses.h"

#include <cstring>

#include "term/base/stops.h"

std::string addrnuls(std::string s) {
    for (char& c : s) {
        if (c == '\0')
            c = '\n';
        else if (c == '\n')
            c = '\0';
    }
    return s;
}

// The largest address is 1073741823; negative values are refused.
bool addrsane(int32_t u) { return u >= 0 && u <= (int32_t(1) << 30) - 1; }

void addrseal(int32_t u) { SURE(addrsane(u), "addrsane(u)"); }

uint32_t addrvalu(uint32_t u) { return u; }
