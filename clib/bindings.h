// The shape that every C binding shares: arguments are read off the
// application and all checked, in argument order, before any is converted;
// the first failing check answers a new atom Z and nothing is called. C
// results come back as integer leaves: an int widened with its sign, a
// size_t or a pointer by its 64 bits (a null pointer is "0").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "term/term.h"

Term bindfail();               // a new leaf Z
Term bindunit();               // a new leaf I
Term bindaddr(const void* p);  // a pointer's 64 bits as an integer leaf
// True when all n arguments of an application of arity n are integers,
// checked in argument order; the first that fails ends the check.
bool bindints(Term app, int n);
// The conversions of a checked integer argument to C parameters: an int
// takes the low 32 bits, a size_t all 64.
int bindcint(Term p);
size_t bindsize(Term p);
// The bytes a text view holds from the address textcast gives: a byte
// string's bytes, NULs included, or a bracketed leaf's whole text. An
// integer is an address into memory the program owns, of no known size.
std::optional<size_t> bindroom(Term v);
// A transfer of `want` bytes from the view of argument k stays inside the
// value: a byte string or text shorter than that is refused, never read
// past its end.
bool bindfits(Term app, int n, int k, size_t want);
