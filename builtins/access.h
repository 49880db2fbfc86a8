// Element access on values: look (the element at an index), buck (the first
// byte, the sign, or all items but the last), leaf (the empty-list test),
// left and rght (the parts of a data value or of a list term (V (X J)) B).
// Elements are the bytes of a byte string, the 64 image bits of a real, the
// bits of an integer's or dyad's bit string and the items of a data value.
// None changes its argument; every result is a new term or a part of it.
#pragma once

#include "builtins/table.h"

void elemrows(BuiltinTable& table);

Term elemlook(Term app);
Term elembuck(Term app);
Term elemleaf(Term app);
Term elemleft(Term app);
Term elemrght(Term app);

// The shared index argument check (kind I): a whole integer.
bool elemindx(const Term& t);
// The one-character data text of a byte: "[" c "]", with newline, "[" and
// "]" written as the groups "[p]", "[q]" and "[r]".
Term elemchar(unsigned char c);
