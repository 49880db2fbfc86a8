/*
 * One pass over a by-value copy, leaving the caller's string alone.
 */
#include "text/bytes/nulswap.h"

std::string addrnuls(std::string s) {
    for (char& c : s) {
        if (c == '\0')
            c = '\n';
        else if (c == '\n')
            c = '\0';
    }
    return s;
}
