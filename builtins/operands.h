// Operands of the value builtins: the kind letter a builtin dispatches on,
// with every value that has its kind's first bytes but cannot be read as
// that kind (a number text "5x", a byte string with a broken length, a real
// leaf shorter than its nine bytes) taken as kind other, so that the builtin
// answers "Z" for it before it converts anything.
#pragma once

#include <string>
#include <string_view>

#include "term/graph/term.h"

// sematype, except that a malformed value of kinds a, e, i and o gives 'w'.
// A data value is always readable: its readers answer defined values.
char opndkind(Term t);

// The new leaves that builtins answer with.
Term opndfail();            // "Z"
Term opndbool(bool truth);  // "K" or "H"

// The number text of a readable integer ("0" for K), viewed in place for a
// leaf; a bit list's text is written into held, which the view then shows.
std::string_view opnddgts(const Term& t, std::string& held);

// An integer operand read as a signed 64-bit value, for the indexes and
// counts of the value builtins. False when the value lies outside that
// range: n then holds the nearer end, INT64_MAX above and INT64_MIN below,
// which every length and index bound takes as out of range, where ntgrlong
// would wrap to some unrelated index.
bool opndlong(const Term& t, int64_t& n);

// Shared with the C bindings (clib/bindings), whose shape the raw memory
// words follow too:
Term bindunit();               // a new leaf I
Term bindaddr(const void* p);  // a pointer's 64 bits as an integer leaf
// The integer and natural checks of every binding: the shape test and then
// the whole term, so that a term that only begins like a number ("5x", a
// bit list whose cells go wrong further down) answers Z instead of reaching
// C as the 0 it reads as.
bool bindntgr(Term p);
bool bindntrl(Term p);
