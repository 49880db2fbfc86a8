// Helpers shared by the text tests: byte strings written as lists of byte
// values, and the match of the internal failure reporter's line.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

inline std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out += char(b);
    return out;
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
