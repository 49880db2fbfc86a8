// One-bit adder and subtractor stages: the bit of a + b (or a - b) with the
// carry (or borrow) in, which they update.
#pragma once

bool boolplus(bool& carry, bool a, bool b);
bool boolsubt(bool& borrow, bool a, bool b);
