/*
 * Checks the built-in prelude text and what loading it leaves in the shared tables. The first test
 * reads the raw text, while the others use the fixture, which reloads the prelude before each test
 * and records its names.
 */
#include "load/prelude.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "loading.h"

namespace {

using loading::Loading;
using loading::oathkeys;
using loading::preludenames;
using loading::shown;

TEST(Prelude, TextIsTheSystemsOwn) {
    const std::string& text = coretext();
    // The size and the slices below pin the exact text, so an edit to the prelude has to update
    // them.
    EXPECT_EQ(text.size(), 646u);
    EXPECT_EQ(text.substr(0, 27), ",A\\a\\aS BKK,B\\a\\b\\c\\a b(c),");
    EXPECT_EQ(text.substr(text.size() - 14), ",[\"]\\I,[!]\\VHK");
    EXPECT_NE(text.find(",[$]\\p\\   buck p,[~]\\p\\   wave p,"), std::string::npos);
    EXPECT_NE(text.find(",Y\\a\\b\\a Ya b,[\\]\\a\\b\\c\\ABCDEFGHIJKLMNOPQRSTUVWXYZ,[{]\\a\\b\\c\\Z,"), std::string::npos);
    // The names in their order, one per definition.
    std::vector<std::string> names;
    // A definition starts at a comma, but so do call arguments. Commas beside a parenthesis or
    // before "e" or "c" are arguments and are skipped. The name is the next character, or the one
    // inside brackets: ",[$]" gives "$".
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' || (i && text[i - 1] == '(') || (i + 1 < text.size() && text[i + 1] == ')')) continue;
        if (text.compare(i, 2, ",e") == 0 || text.compare(i, 2, ",c") == 0) continue;
        names.push_back(text[i + 1] == '[' ? text.substr(i + 2, 1) : text.substr(i + 1, 1));
    }
    EXPECT_EQ(names, preludenames);
}

// Operators are stored under the bare character, although the text defines them in brackets.
TEST_F(Loading, PreludeFillsOath) {
    EXPECT_EQ(prelude, std::set<std::string>(preludenames.begin(), preludenames.end()));
    EXPECT_TRUE(bothbike().empty());
    struct Body {
        std::string name, form;
    };
    std::vector<Body> bodies = {
        {"K", "(\\a (\\b a))"},
        {"I", "(\\a a)"},
        {"T", "(\\a (\\b (b a)))"},
        {"V", "(\\a (\\b (\\c (c a b))))"},
        {"+", "(\\q (\\r (plus q r)))"},
        {"$", "(\\p (buck p))"},
        {"@", "T"},
        {"!", "VHK"},
        {"{", "(\\a (\\b (\\c Z)))"},
    };
    for (const Body& b : bodies) EXPECT_EQ(shown(b.name), b.form) << b.name;
}

// loadinit drops user definitions and also rows added to the builtin table. This is why the
// fixture registers its test rows after calling it, not before.
TEST_F(Loading, InitStartsAfresh) {
    Error e = loadtext(0, "K,swap\\a\\b\\b a,g()\\5");
    ASSERT_EQ(e.type, "Empty");
    EXPECT_TRUE(bothoath().count("swap"));
    EXPECT_TRUE(regstabl().count("zzseven"));
    loadinit();
    EXPECT_EQ(oathkeys(), prelude);
    EXPECT_TRUE(bothbike().empty());
    EXPECT_FALSE(regstabl().count("zzseven"));
}

}  // namespace
