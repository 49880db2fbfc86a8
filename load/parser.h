// The operator precedence parser: a cascade of levels from the loosest
// operators (; \ and the braces of a let) down to the unary characters, each
// level reading its operands with the next one, the last handing its pieces
// to the item reader. The groups nested in a text are read before the text
// around them, from an explicit stack, so the native call depth stays bounded
// however deeply the text nests, and every byte string reads as some term.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "load/source.h"
#include "term/term.h"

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
    Piece inside(int64_t o) const;

    Source src;
    std::unordered_map<int64_t, Term> terms;
    std::unordered_map<int64_t, std::vector<Term>> lists;
    std::vector<Want> asks;
    // What a level gets for a group not read yet; the reading it is part of
    // is thrown away.
    Term hole;
};

// Level 1, the whole reading of a piece; the item reader calls it for the
// inside of a group.
Term precbind(Reader& r, Piece t);
