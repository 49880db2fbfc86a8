// The operator precedence parser: a cascade of levels from the loosest
// operators (; \ and the braces of a let) down to the unary characters, each
// level reading its operands with the next one, the last handing its spans
// to the item reader, the bottom of the parser. The groups nested in a text
// are read before the text around them, from an explicit stack, so the
// native call depth stays bounded however deeply the text nests, and every
// byte string reads as some term.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "load/source.h"
#include "term/graph/term.h"

// The term of one expression text, normalised and cut from a program or the
// prelude. Every application and leaf of it is new; an empty operand is the
// leaf "}".
Term precbind(std::string text);

// One expression text being read. A level that meets a nested group takes
// the group's finished reading; when the group is not read yet it gets a
// stand-in and the request is noted, and once the requested groups are read
// the text is read again. So every stretch of text is read at most twice.
class Reader {
public:
    explicit Reader(std::string text);
    Term read();
    const Source& source() const { return src; }

    // The finished reading of the group that opens at o: a parenthesised
    // item, the elements of a call list, the folded items of a let.
    Term prim(int64_t o);
    std::vector<Term> list(int64_t o);
    Term fold(int64_t o);

private:
    enum class Mode { Root, Prim, List, Fold };
    struct Want {
        int64_t o;
        Mode m;
    };

    Term take(int64_t o, Mode m);
    Span inside(int64_t o) const;

    Source src;
    std::unordered_map<int64_t, Term> terms;
    std::unordered_map<int64_t, std::vector<Term>> lists;
    std::vector<Want> asks;
    // What a level gets for a group not read yet; the reading it is part of
    // is thrown away.
    Term hole;
};

// Level 1, the whole reading of a span; the item reader calls it for the
// inside of a group.
Term precbind(Reader& r, Span t);

// The item reader: a run of items written next to each other (g(a,b),
// ab12Cd, [text]x, (a+b)) applied left to right, every parenthesised item
// after the first read as a call list, and the comma separated items of a
// let. Atoms are new leaves of the item text. The levels above and the items
// call each other, so the two are one module.
// The items of t applied left to right, with call lists; t is not empty.
Term posecall(Reader& r, Span t);
// The reading of the elements of a call list, the inside of its parentheses
// cut at its top-level commas; an empty element reads as the leaf "}".
std::vector<Term> poselist(Reader& r, Span t);
// The items of a let, the inside of its braces, folded to the left with
// comma leaves: a,b,c gives ((, ((, a) b)) c).
Term posefold(Reader& r, Span t);

// The leaf of a literal: its text with its brackets and escapes as written,
// every newline byte dropped and every NUL byte made a newline.
Term poselitr(std::string item);
// The leaf of a one-character item; a NUL byte gives the leaf of a newline.
Term poselone(std::string item);
// The leaf of a name (precterm) and of a number (precvalu): the item text
// as written; a number's digits are read by the number forms, not here.
Term precterm(std::string item);
Term precvalu(std::string item);
