/*
 * Loads small programs with loadtext and compares what they leave in the shared tables: the names
 * and bodies in oath and the arity marks in bike. A text that loads gives the type Empty, and one
 * that fails gives a type, a message and a position. The tables outlive a call, so the two
 * table-driven tests run loadinit and enter the test rows again before each case. Expected names
 * start from base() of the fixture, so one name too many fails as surely as a missing one.
 */
#include "load/definitions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "loading.h"

namespace {

using Definitions = loading::Loading;
using loading::echo;
using loading::oathkeys;
using loading::shown;
using loading::testrows;

TEST_F(Definitions, PlaceholdersGiveEachBuiltinItsArity) {
    Error e = loadtext(0, "K");
    ASSERT_EQ(e.type, "Empty");
    EXPECT_EQ(shown("zznone"), "Z");
    EXPECT_EQ(shown("zzone"), "(\\a Z)");
    EXPECT_EQ(shown("zztwo"), "(\\a (\\b Z))");
    EXPECT_EQ(shown("zzseven"), "(\\a (\\b (\\c (\\d (\\e (\\f (\\g Z)))))))");
    for (const auto& [name, entry] : regstabl()) {
        Term t = bothoath().at(name);
        int n = 0;
        // Each layer is the application of a backslash and its letter to the rest, so q holds the
        // binder and r the body. For zztwo the walk sees a, then b, and stops at the leaf Z with n
        // at 2, its arity.
        for (; t.p(); t = t.r(), ++n) {
            ASSERT_EQ(t.q().q().u(), "\\") << name;
            EXPECT_EQ(t.q().r().u(), std::string(1, char('a' + n))) << name;
        }
        EXPECT_EQ(t.u(), "Z") << name;
        EXPECT_EQ(n, entry.arity) << name;
    }
}

TEST_F(Definitions, ProgramFillsOathAndBike) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::string>> forms;  // name, source form
        std::vector<std::pair<std::string, int>> states;         // bike, -1 for absent
        std::vector<std::string> added;                          // new names beyond base()
    };
    std::vector<Case> cases = {
        {"empty text", "", {{"", "}"}}, {}, {}},
        {"main alone", "a\\K a", {{"", "(\\a Ka)"}}, {}, {}},
        {"commas inside groups", "g(a,b)[c,d]x{e,f}y", {}, {}, {}},
        {"plain definition", "K,swap\\a\\b\\b a", {{"swap", "(\\a (\\b (b a)))"}}, {{"swap", -1}}, {"swap"}},
        {"hollow head", "K,g()\\5", {{"g", "I5"}}, {{"g", 1}}, {"g"}},
        {"prelude operator", "K,[+]\\q\\r\\dash q r", {{"+", "(\\q (\\r (dash q r)))"}}, {}, {}},
        {"prelude letter", "K,A\\a\\a", {{"A", "(\\a a)"}}, {{"A", -1}}, {}},
        {"skipped pieces", "K,5\\x,G(x)\\y,g x,,ab1\\x", {{"G", shown("G")}}, {}, {}},
        {"second wins", "K,twice\\1,twice\\2", {{"twice", "2"}}, {}, {"twice"}},
        {"hollow then plain", "K,sw()\\1,sw\\2", {{"sw", "2"}}, {{"sw", -1}}, {"sw"}},
        {"plain then hollow", "K,sw\\1,sw()\\2", {{"sw", "I2"}}, {{"sw", 1}}, {"sw"}},
        {"one letter", "K,x\\5", {{"x", "5"}}, {}, {"x"}},
        {"newline separated", "K,\nfoo\\\n 1", {{"foo", "1"}}, {}, {"foo"}},
    };
    for (const Case& c : cases) {
        // The key comparison below is exact, so a name such as twice must not linger from the case
        // before.
        loadinit();
        for (const auto& [name, arity] : testrows) regsputs(regstabl(), name, arity, echo);
        Error e = loadtext(0, c.text);
        EXPECT_EQ(e.type, "Empty") << c.what;
        EXPECT_EQ(e.message, "") << c.what;
        EXPECT_EQ(e.position, -1) << c.what;
        // Redefining a prelude name such as + or A adds no key, so those cases list nothing in
        // added.
        std::set<std::string> keys = base();
        keys.insert(c.added.begin(), c.added.end());
        EXPECT_EQ(oathkeys(), keys) << c.what;
        for (const auto& [name, form] : c.forms) EXPECT_EQ(shown(name), form) << c.what << ": " << name;
        size_t hollow = 0;
        for (const auto& [name, state] : c.states) {
            auto found = bothbike().find(name);
            if (state < 0) {
                EXPECT_EQ(found, bothbike().end()) << c.what << ": " << name;
            } else {
                // The next line reads through found, so an absent name has to end the test here.
                ASSERT_NE(found, bothbike().end()) << c.what << ": " << name;
                EXPECT_EQ(found->second, state) << c.what << ": " << name;
                ++hollow;
            }
        }
        // The size check also catches marks that the case does not list: a case without states
        // demands an empty bike.
        EXPECT_EQ(bothbike().size(), hollow) << c.what;
    }
}

// A text whose brackets or commas are wrong enters nothing, not even the
// placeholders; a refused name stops the loading there, and the pieces
// before it stay.
TEST_F(Definitions, ErrorsOfBracketsCommasAndNames) {
    // The offset base is passed to loadtext and is part of the expected position: the comma at 6
    // in K,g (a,b) is reported at 1006 when base is 1000.
    struct Case {
        std::string text, type;
        std::string name;  // the refused name of a "Built" error
        int64_t base, position;
    };
    // Bracket and comma errors count positions in the text as written, blanks included. A refused
    // name is counted with the blanks dropped: in the last case zzone starts at 7 in
    // K,ok\1,zzone\5, which gives 47 with the base of 40.
    std::vector<Case> cases = {
        {"(", "Match", "", 0, 0},
        {"K,g\\(a]", "Match", "", 0, 4},
        {"  ]", "Match", "", 0, 2},
        {"(a,b)", "Comma", "", 0, 2},
        {"K,g (a,b)", "Comma", "", 0, 6},
        {"K,g (a,b)", "Comma", "", 1000, 1006},
        {"K,[\\]\\a\\a", "Built", "\\", 0, 2},
        {"K,[{]\\a\\b\\c\\a", "Built", "{", 0, 2},
        {"K,I\\a\\a", "Built", "I", 0, 2},
        {"K,T()\\5", "Built", "T", 0, 2},
        {"K,zztwo\\a\\b\\a", "Built", "zztwo", 0, 2},
        {"K,zznone\\5", "Built", "zznone", 0, 2},
        {"K,ok\\1,zzseven()\\5,later\\2", "Built", "zzseven", 0, 7},
        {"K,  ok\\1 ,  zzone\\5", "Built", "zzone", 40, 47},
    };
    for (const Case& c : cases) {
        loadinit();
        for (const auto& [name, arity] : testrows) regsputs(regstabl(), name, arity, echo);
        Error e = loadtext(c.base, c.text);
        EXPECT_EQ(e.type, c.type) << c.text;
        EXPECT_EQ(e.name, "") << c.text;
        EXPECT_EQ(e.position, c.position) << c.text;
        if (c.type == "Built") {
            EXPECT_EQ(e.message, "Built in function [" + c.name + "] cannot be re-defined.") << c.text;
            // The pieces before the refused one stay, the later ones are not read.
            std::set<std::string> keys = base();
            if (c.text.find("ok\\1") != std::string::npos) keys.insert("ok");
            EXPECT_EQ(oathkeys(), keys) << c.text;
        } else {
            EXPECT_EQ(e.message.substr(0, 6), c.type + "[") << c.text;
            // Both type names have five letters, so the opening bracket is at index 5 and the
            // closing one at 11, with five characters between them.
            EXPECT_EQ(e.message.substr(11, 1), "]") << c.text;
            EXPECT_EQ(oathkeys(), prelude) << c.text;
            EXPECT_TRUE(bothbike().empty()) << c.text;
        }
    }
    // A builtin's placeholder and the prelude's own bodies stay as they were.
    loadinit();
    regsputs(regstabl(), "zztwo", 2, echo);
    // The body is read before the refused definitions run, so the last check compares the prelude
    // with itself and needs no copy of its text here.
    std::string before = shown("I");
    EXPECT_EQ(loadtext(0, "K,zztwo\\a\\b\\a").type, "Built");
    EXPECT_EQ(shown("zztwo"), "(\\a (\\b Z))");
    EXPECT_EQ(loadtext(0, "K,I\\a\\K").type, "Built");
    EXPECT_EQ(shown("I"), before);
}

}  // namespace
