/*
 * Tests which texts may name a definition's head and which may name a leaf, and how the first kind
 * is turned into the second. The two differ in the operator characters, which a head writes in
 * square brackets and a leaf writes bare. A table covers chosen texts, a loop covers all single
 * bytes, and the seals stop on a text of the wrong kind.
 */
#include "text/bytes/names.h"

#include <gtest/gtest.h>

#include <string>

#include "text/bytes/opchars.h"

namespace {

// The two flags are the expected answers for the same text, since a name can pass as one kind and
// fail as the other.
struct NameCase {
    std::string text;
    bool head;  // namesane
    bool nude;  // nudesane
};

TEST(Names, HeadAndLeafNames) {
    // Longer names are made of small letters and underscores, so ab1 and KK fail, while a single K
    // or newline passes. Brackets are accepted around one operator character: [+] is a head name,
    // [a] and [ab] are not.
    const NameCase cases[] = {
        {"abc", true, true},       {"a_b", true, true},        {"_", true, true},
        {"x", true, true},         {"_x", true, true},         {"ab1", false, false},
        {"aB", false, false},      {"", false, false},         {"5", false, false},
        {"[+]", true, false},      {"[,]", true, false},       {"[\\]", true, false},
        {"[{]", true, false},      {"[}]", true, false},       {"[(]", false, false},
        {"[[]", false, false},     {"[ab]", false, false},     {"[+", false, false},
        {"[a]", false, false},     {"+", false, true},         {"\\", false, true},
        {"{", false, true},        {"}", false, true},         {",", false, true},
        {"`", false, true},        {"\"", false, true},        {"(", false, false},
        {"[", false, false},       {")", false, false},        {" ", false, false},
        {"\n", true, true},        {"K", true, true},          {"Z", true, true},
        {"KK", false, false},      {"\t", true, true},         {"\x7f", true, true},
        {"\xc8", true, true},      {"\xff", true, true},       {std::string(1, '\0'), false, false},
        {"Ka", false, false},      {"+a", false, false},       {"a+", false, false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(namesane(c.text), c.head) << "[" << c.text << "]";
        EXPECT_EQ(nudesane(c.text), c.nude) << "[" << c.text << "]";
    }
}

TEST(Names, EveryOneByteText) {
    // Heads and leaves agree on every single byte but the operator characters,
    // which are leaf names only.
    for (int c = 0; c < 256; ++c) {
        // Giving the length keeps NUL as a text of one byte; it must not turn into the empty text.
        std::string s(1, char(c));
        bool op = citewild(static_cast<unsigned char>(c));
        EXPECT_EQ(nudesane(s), namesane(s) || op) << c;
        if (op) {
            EXPECT_FALSE(namesane(s)) << c;
        }
        EXPECT_EQ(namesane("[" + s + "]"), op) << c;
    }
}

TEST(Names, BareName) {
    // The brackets come off an operator, while a name without them is returned as it is.
    EXPECT_EQ(namenude("[{]"), "{");
    EXPECT_EQ(namenude("[+]"), "+");
    EXPECT_EQ(namenude("abc"), "abc");
    EXPECT_EQ(namenude("K"), "K");
    EXPECT_TRUE(nameseal("abc"));
    EXPECT_TRUE(nudeseal("+"));
}

TEST(NamesDeath, Seals) {
    EXPECT_DEATH(nameseal("+"), "namesane\\(name\\)");
    EXPECT_DEATH(namenude("ab1"), "namesane\\(name\\)");
    // The bracketed form belongs to heads, so the leaf seal refuses it.
    EXPECT_DEATH(nudeseal("[+]"), "nudesane\\(nude\\)");
}

}  // namespace
