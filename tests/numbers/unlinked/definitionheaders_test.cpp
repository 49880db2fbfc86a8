/*
 * Runs one table of texts through the three header functions; a text that is no header gives an
 * empty name and an empty rest.
 */
#include "numbers/unlinked/definitionheaders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DefinitionHeaders, NameAndRest) {
    struct Case {
        std::string text, name, rest;
    } cases[] = {
        {"  ab_c  \n\\x", "ab_c", "x"},
        {"name\\body", "name", "body"},
        {"abc", "", ""},
        {"\\x", "", ""},
        {"", "", ""},
        {"ab c\\x", "", ""},
        {"\nab\\x", "", ""},
        {"ab\n \n\\", "ab", ""},
        {"Ab\\x", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snipname(c.text), c.name) << c.text;
        EXPECT_EQ(sniprest(c.text), c.rest) << c.text;
        // Success is judged by the name, since a valid header such as the "ab" row can have an
        // empty rest.
        EXPECT_EQ(snipsome(c.text), !c.name.empty()) << c.text;
    }
}

}  // namespace
