// The two one-line printers of terms: the value display (selfplay), which
// shows a program's value in error reports, and the source form (selfprnt),
// which shows code. Both lay out applications the same way; neither recurses
// on the depth of the term, and a shared subterm is laid out once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "term/graph/term.h"

// The longest value display: a shared graph can lay out far longer than the
// memory it takes, so a display that grows past this is cut here and ends
// with "...". Displays that fit are exact.
constexpr size_t playmost = size_t(1) << 20;
constexpr const char* playcut = "...";

// A byte that forms an item of its own in program text.
bool bothword(unsigned char c);

// A text cut to its first most bytes followed by playcut when it is longer,
// as the value display is cut: the bound of every text that a report shows
// in full (a name, a value, a piece of code).
std::string playclip(std::string s, size_t most = playmost);

// The value display, at most playmost bytes and then playcut.
std::string selfplay(Term x);
// The source form, cut as playclip cuts when it grows past most bytes.
std::string selfprnt(Term x, size_t most = SIZE_MAX);
