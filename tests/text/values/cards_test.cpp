/*
 * Checks the table that maps single bytes to bracket names and back, and the functions that find,
 * split off and append the last item of a bracketed text. The table is one shared object that
 * cardbook() returns on each call. The split and join tests lean on it because a plain character
 * leaves a list as its name and goes back in as its byte.
 */
#include "text/values/cards.h"

#include <gtest/gtest.h>

namespace {

TEST(Cards, MapHasEveryNamedByteBothWays) {
    EXPECT_EQ(&bothchar(), &bothchar());
    Card& card = cardbook();
    // 253 bytes have a name, 256 less the newline and the two brackets, and each is stored in both
    // directions: 2 * 253 = 506.
    EXPECT_EQ(card.size(), 506u);
    EXPECT_EQ(&cardbook(), &card);
    for (const char* missing : {"\n", "[", "]", "[]", "[[]]"}) EXPECT_EQ(card.count(missing), 0u) << missing;
    for (auto& [key, value] : card) {
        if (key.size() == 1) {
            EXPECT_EQ(card.at(value), key);
            EXPECT_GE(value.size(), 12u);
            EXPECT_LE(value.size(), 24u);
        }
    }
}

TEST(Cards, Names) {
    struct Case {
        std::string byte;
        const char* name;
    } cases[] = {
        {"a", "[[[]][[][]][[]]]"},
        {"b", "[[[[][]][[]]][]]"},
        {" ", "[[][[][]][[]]]"},
        {"0", "[[[[][]][[]]][[][]][[]]]"},
        {"A", "[[[[[]]][][]][[]][]]"},
        {std::string(1, '\0'), "[[[[]][[]]][[][]][][]]"},
        {"\xFF", "[[[[]][[]][]][[[]]]]"},
        {"\x97", "[[][[]][[]]]"},
    };
    Card& card = cardbook();
    for (const Case& c : cases) {
        EXPECT_EQ(card.at(c.byte), c.name) << int(static_cast<unsigned char>(c.byte[0]));
        EXPECT_EQ(card.at(c.name), c.byte);
    }
}

TEST(Cards, LastItems) {
    struct Case {
        const char* text;
        // Offset of the last item's first byte: in "[a[bc]]" the group opens at 2, so the left
        // part is "[a" closed again with "]".
        int64_t spot;
        const char* left;
    } cases[] = {{"[a]", 1, "[]"}, {"[ab]", 2, "[a]"}, {"[a[bc]]", 2, "[a]"}, {"[[x]]", 1, "[]"}, {"[ab[]]", 3, "[ab]"}};
    for (const Case& c : cases) {
        EXPECT_EQ(cardspot(c.text), c.spot) << c.text;
        EXPECT_EQ(cardleft(c.text), c.left) << c.text;
    }
    Card& card = cardbook();
    EXPECT_EQ(cardrght("[ab]"), card.at("b"));
    EXPECT_EQ(cardrght("[a[bc]]"), "[bc]");
    EXPECT_EQ(cardrght("[a[p]]"), "[p]");
    // A newline has no name in the table, so it comes back as itself.
    EXPECT_EQ(cardrght("[a\n]"), "\n");
    EXPECT_EQ(cardjoin("[a]", card.at("b")), "[ab]");
    EXPECT_EQ(cardjoin("[]", "[xy]"), "[[xy]]");
    EXPECT_EQ(cardjoin("[a]", "[]"), "[a[]]");
    for (const char* s : {"[a]", "[ab]", "[a[bc]]", "[[x]]", "[ab[]]"})
        EXPECT_EQ(cardjoin(cardleft(s), cardrght(s)), s);
    EXPECT_TRUE(cardknil("[]"));
    EXPECT_FALSE(cardknil("[a]"));
    EXPECT_DEATH(cardspot("[]"), "p!=\"\\[\\]\"");
}

}  // namespace
