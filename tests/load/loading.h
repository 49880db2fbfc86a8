// The fixture of the loading tests: the prelude loaded afresh with test rows
// of every arity in the builtin table, as a module's group would enter them,
// and the names that the prelude and the placeholders put in oath.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "builtins/table.h"
#include "load/definitions.h"
#include "load/prelude.h"
#include "load/printers.h"
#include "term/graph/tables.h"

namespace loading {

inline Term echo(Term app) { return app; }

inline const std::vector<std::pair<std::string, int>> testrows = {
    {"zzfour", 4}, {"zznone", 0}, {"zzone", 1}, {"zzseven", 7}, {"zzthree", 3}, {"zztwo", 2},
};

inline const std::vector<std::string> preludenames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "U", "S", "T", "V", "W", "Z", "X", "Y", "\\", "{", "&", "|", "<", ">", "=", "#",
    "+", "-", "*", "/", "%", "^", "$", "~", "@", ".", ";", "?", ":", "'", "\"", "!",
};

inline std::set<std::string> oathkeys() {
    std::set<std::string> keys;
    for (const auto& [name, body] : bothoath()) keys.insert(name);
    return keys;
}

inline std::string shown(const std::string& name) {
    auto found = bothoath().find(name);
    return found == bothoath().end() ? "<none>" : selfprnt(found->second);
}

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        loadinit();
        for (const auto& [name, arity] : testrows) regsputs(regstabl(), name, arity, echo);
        prelude = oathkeys();
        for (const auto& [name, entry] : regstabl()) placeholders.insert(name);
    }
    void TearDown() override { loadinit(); }

    // The names of the prelude, the placeholders and the main expression.
    std::set<std::string> base() const {
        std::set<std::string> keys = prelude;
        keys.insert(placeholders.begin(), placeholders.end());
        keys.insert("");
        return keys;
    }

    std::set<std::string> prelude, placeholders;
};

}  // namespace loading
