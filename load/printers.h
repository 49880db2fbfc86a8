// The two one-line printers of terms: the value display (selfplay), which
// shows a program's value in error reports, and the source form (selfprnt),
// which shows code. Both lay out applications the same way; neither recurses
// on the depth of the term, and a shared subterm is laid out once.
#pragma once

#include <cstddef>
#include <string>

#include "term/term.h"

// The longest value display: a shared graph can lay out far longer than the
// memory it takes, so a display that grows past this is cut here and ends
// with "...". Displays that fit are exact.
constexpr size_t playmost = size_t(1) << 20;
constexpr const char* playcut = "...";

// A byte that forms an item of its own in program text.
bool bothword(unsigned char c);

// The value display, at most playmost bytes and then playcut.
std::string selfplay(Term x);
std::string selfprnt(Term x);
