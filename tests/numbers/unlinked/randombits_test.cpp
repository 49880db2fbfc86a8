#include "numbers/unlinked/randombits.h"

#include <gtest/gtest.h>

#include "numbers/native.h"

namespace {

// Starts the generator afresh with the given seed.
void deckreset(int64_t seed) {
    deckstate() = DeckState();
    *deckseed() = seed;
}

TEST(RandomBits, FirstCoins) {
    for (int64_t seed : {10, 11}) {
        deckreset(seed);
        // a = 0 and c = 0, so the first bit is b: 1 exactly for an even seed.
        EXPECT_EQ(deckcoin(), seed % 2 == 0) << seed;
        EXPECT_EQ(deckstate().first, 1u);
        EXPECT_EQ(deckstate().shortbuf, 2);
        EXPECT_EQ(deckstate().second, 1u);
        // The second call loads the first buffer with seed + 1.
        deckcoin();
        EXPECT_EQ(*deckseed(), seed + 1);
        EXPECT_EQ(deckstate().first, uint64_t(seed + 1) >> 1);
    }
    deckreset(0);
    deckcoin();
    EXPECT_EQ(*deckseed(), 2);
}

TEST(RandomBits, WordsAreTheirCoins) {
    deckreset(12345);
    uint64_t bits = 0;
    for (int i = 0; i < 31; ++i) bits |= uint64_t(deckcoin()) << i;
    deckreset(12345);
    EXPECT_EQ(deckword(), bits);
    EXPECT_LT(deckword(), uint64_t(1) << 31);
    srand(7);
    uint64_t w = 0;
    for (int i = 0; i < 64; ++i) w = (w << 1) | uint64_t(rand() % 2 != 0);
    srand(7);
    EXPECT_EQ(randword(), w);
}

TEST(RandomBits, SeedCellIsOneProcessWideCell) {
    int64_t* cell = deckseed();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(deckseed(), cell);
    *cell = 1234;
    EXPECT_EQ(*deckseed(), 1234);
}

}  // namespace
