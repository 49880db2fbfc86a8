// The shape that every C binding shares: arguments are read off the
// application and all checked, in argument order, before any is converted;
// the first failing check answers a new atom Z and nothing is called. C
// results come back as integer leaves: an int widened with its sign, a
// size_t or a pointer by its 64 bits (a null pointer is "0").
#pragma once

#include <cstddef>
#include <cstdint>

#include "term/term.h"

Term bindfail();               // a new leaf Z
Term bindunit();               // a new leaf I
Term bindaddr(const void* p);  // a pointer's 64 bits as an integer leaf
// The integer and natural checks of every binding: the shape test and then
// the whole term, so that a term that only begins like a number ("5x", a
// bit list whose cells go wrong further down) answers Z instead of reaching
// C as the 0 it reads as.
bool bindntgr(Term p);
bool bindntrl(Term p);
// True when all n arguments of an application of arity n are integers
// (bindntgr), checked in argument order; the first that fails ends the check.
bool bindints(Term app, int n);
// The conversions of a checked integer argument to C parameters: an int
// takes the low 32 bits, a size_t all 64.
int bindcint(Term p);
size_t bindsize(Term p);
