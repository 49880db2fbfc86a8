// Test helpers for builtin rows: a call of a row as the evaluator makes it
// (the name leaf applied to the arguments, handed over whole), and the
// addresses that integer leaves hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/table.h"
#include "numbers/integers.h"
#include "tests/term/builders.h"

inline Term callrow(const std::string& name, const std::vector<Term>& args) {
    const BuiltinEntry& row = regstabl().at(name);
    EXPECT_EQ(size_t(row.arity), args.size()) << name;
    Term app(name);
    for (const Term& a : args) app = app(a);
    return row.code(app);
}

// The address an integer result holds.
inline unsigned char* termaddr(Term t) { return static_cast<unsigned char*>(ntgrpntr(t)); }
