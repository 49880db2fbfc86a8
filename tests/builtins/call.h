// Test helpers for builtin rows: a call of a row as the evaluator makes it
// (the name leaf applied to the arguments, handed over whole), and the
// addresses that integer leaves hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "builtins/table.h"
#include "load/rows.h"
#include "numbers/integers.h"
#include "tests/term/builders.h"

// The table holds every row, as loading fills it, in every test that calls
// rows through these helpers.
inline const bool rowsfilled = (loadhook(), true);

// The row's answer to an application of its name leaf; the caller decides
// who else holds the application and its arguments, which decides whether
// a row may update a value in place.
inline Term rowcode(const std::string& name, Term app) { return regstabl().at(name).code(std::move(app)); }

inline Term callrow(const std::string& name, const std::vector<Term>& args) {
    EXPECT_EQ(size_t(regstabl().at(name).arity), args.size()) << name;
    Term app(name);
    for (const Term& a : args) app = app(a);
    return rowcode(name, app);
}

// The address an integer result holds.
inline unsigned char* termaddr(Term t) { return static_cast<unsigned char*>(ntgrpntr(t)); }
