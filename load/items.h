// The item reader, the bottom of the parser: a run of items written next to
// each other (g(a,b), ab12Cd, [text]x, (a+b)) applied left to right, every
// parenthesised item after the first read as a call list, and the comma
// separated items of a let. Atoms are new leaves of the item text.
#pragma once

#include <string>
#include <vector>

#include "load/parser.h"
#include "load/source.h"
#include "term/term.h"

// The items of t applied left to right, with call lists; t is not empty.
Term posecall(Reader& r, Piece t);
// The reading of the elements of a call list, the inside of its parentheses
// cut at its top-level commas; an empty element reads as the leaf "}".
std::vector<Term> poselist(Reader& r, Piece t);
// The items of a let, the inside of its braces, folded to the left with
// comma leaves: a,b,c gives ((, ((, a) b)) c).
Term posefold(Reader& r, Piece t);

// The leaf of a literal: its text with its brackets and escapes as written,
// every newline byte dropped and every NUL byte made a newline.
Term poselitr(std::string item);
// The leaf of a one-character item; a NUL byte gives the leaf of a newline.
Term poselone(std::string item);
// The leaf of a name (precterm) and of a number (precvalu): the item text
// as written; a number's digits are read by the number forms, not here.
Term precterm(std::string item);
Term precvalu(std::string item);
