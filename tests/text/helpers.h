// Helpers shared by the text tests: byte strings written as lists of byte
// values, the cell list of a bracket text built the slow way, and the match
// of the internal failure reporter's line.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "term/graph/shapes.h"
#include "text/values/cards.h"

inline std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out += char(b);
    return out;
}

// The cell list of a bracket text of groups and characters, each list
// ((J rest) item) over K and a character standing for the list of its
// name, at every depth; "Z" for a text whose brackets do not close.
inline Term listcells(const std::string& text) {
    std::vector<Term> lists;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            lists.push_back(Term("K"));
        } else if (text[i] == ']') {
            Term done = lists.back();
            lists.pop_back();
            if (lists.empty()) return done;
            lists.back() = selfcthr(Term("J"), lists.back(), done);
        } else {
            lists.back() = selfcthr(Term("J"), lists.back(), listcells(cardbook().at(std::string(1, text[i]))));
        }
    }
    return Term("Z");
}

// Runs an internal-fault path with standard output joined to standard error,
// so that the failure reporter's line can be matched.
#define EXPECT_KOLMFAIL(statement, tag) \
    EXPECT_DEATH(                        \
        {                                \
            dup2(2, 1);                  \
            statement;                   \
        },                               \
        "KOLMFAIL: " tag)
