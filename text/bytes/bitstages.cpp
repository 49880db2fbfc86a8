/*
 * Chains bit by bit, lowest first, through the caller's carry or borrow.
 */
#include "text/bytes/bitstages.h"

bool boolplus(bool& carry, bool a, bool b) {
    int k = int(carry) + int(a) + int(b);
    carry = k >= 2;
    return k % 2 != 0;
}

bool boolsubt(bool& borrow, bool a, bool b) {
    // Ranges from -2 to 1; 0-1-1 gives bit 0 and a borrow.
    int d = int(a) - int(b) - int(borrow);
    borrow = d < 0;
    return (d & 1) != 0;
}
