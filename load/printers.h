// The two one-line printers of terms: the value display (selfplay), which
// shows a program's value in error reports, and the source form (selfprnt),
// which shows code. Both lay out applications the same way; neither recurses
// on the depth of the term, and a shared subterm is laid out once.
#pragma once

#include <string>

#include "term/term.h"

// A byte that forms an item of its own in program text.
bool bothword(unsigned char c);

std::string selfplay(Term x);
std::string selfprnt(Term x);
