/*
 * Tests byte-pattern matching and reversible substitution. A matcher keeps its state in one 64-bit
 * word that starts at 1 and is handed back with the next byte; a random test compares that word
 * with a slow reference after each byte. Substitution has three parts: swapsubs writes the new
 * text, swapmark records which matches of the replacement came from it, and swapundo needs both
 * results to restore the old text.
 */
#include "text/unlinked/patterns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/text/helpers.h"

namespace {

// Starts from the byte 1, which stands for no bits yet, and appends in order, the first match
// first.
BitString marksof(std::vector<bool> bits) {
    BitString u = "\x01";
    for (bool b : bits) bitspush(u, b);
    return u;
}

TEST(Patterns, LettersAndClasses) {
    // Pattern and subject bytes are ints here, so that those above 127 can be written without a
    // sign.
    struct Case {
        int c;
        std::vector<int> accepts, rejects;
    } cases[] = {
        {'a', {'a', 'A', 132, 133}, {'b', 'B', 134}},
        {'G', {'\\', ';'}, {'g', ':'}},
        {'T', {'7', 190}, {'a', 204}},
        {'U', {210}, {'_', 'a'}},
        {'R', {'_', 'q', 'Q', 140}, {'1', 204}},
        {'{', {'{', 127}, {'}'}},
        {'H', {'n', 'N', '-', '.'}, {'y', '+'}},
        {'K', {'y', 'Y', ',', ';'}, {'n'}},
        {200, {200}, {199, 201, 'H'}},
        {' ', {' '}, {'_', 0}},
        {127, {127}, {'{'}},
        {'Q', {',', '!', '\\', '"', '|'}, {0, '~', 'q'}},
        {'O', {'~', '`', '"', '!', '$'}, {'\''}},
        {'F', {0, 'a', 'A', '5', '@', 255}, {}},
        {'X', {'@', ' '}, {'a', '5'}},
        {'5', {'5'}, {'4', 't'}},
    };
    for (const Case& c : cases) {
        for (int s : c.accepts) EXPECT_TRUE(compchar(c.c, s)) << c.c << " " << s;
        for (int s : c.rejects) EXPECT_FALSE(compchar(c.c, s)) << c.c << " " << s;
    }
    // U rejects every capital, itself included, so a class letter need not match its own byte.
    for (int s = 'A'; s <= 'Z'; ++s) EXPECT_FALSE(compchar('U', s)) << s;
    for (int s = 'a'; s <= 'z'; ++s) {
        EXPECT_TRUE(compchar('R', s)) << s;
        EXPECT_TRUE(compchar('R', s - 32)) << s;
    }
}

TEST(Patterns, ShiftAndStates) {
    // Bit 0 stands for the empty prefix and stays set. Feeding a to state 1 gives binary 11, which
    // is 3; b then gives 101, which is 5, and bit 2 tells that both bytes of ab have matched.
    uint64_t u = 1;
    std::vector<uint64_t> states;
    for (char c : std::string("abab")) states.push_back(u = termfeed("ab", u, c));
    EXPECT_EQ(states, (std::vector<uint64_t>{3, 5, 3, 5}));
    EXPECT_TRUE(termtest("ab", 5));
    EXPECT_FALSE(termtest("ab", 3));
    EXPECT_TRUE(termtest("", 1));
    // The top bit is shifted out and bit 0 is set again.
    EXPECT_EQ(termstep(uint64_t(1) << 63), 1u);
    // The limit is 63 bytes because the state needs one bit more than the pattern has bytes.
    EXPECT_TRUE(termsane(std::string(63, 'a')));
    EXPECT_FALSE(termsane(std::string(64, 'a')));
    EXPECT_DEATH(termmask(std::string(64, 'a'), 'a'), "termsane\\(t\\)");
    EXPECT_DEATH(termfeed("ab", 2, 'a'), "u&1");
    EXPECT_EQ(termmask(std::string(63, 'z'), 'z'), ~uint64_t(0));
}

// The plain reference: bit j is set when the last j bytes fed match the
// first j pattern bytes.
uint64_t refstate(const std::string& t, const std::string& fed, bool classes) {
    uint64_t state = 1;
    for (size_t j = 1; j <= t.size() && j <= fed.size(); ++j) {
        bool all = true;
        for (size_t i = 0; i < j && all; ++i) {
            unsigned char c = t[i], s = fed[fed.size() - j + i];
            all = classes ? compchar(c, s) : c == s;
        }
        if (all) state |= uint64_t(1) << j;
    }
    return state;
}

TEST(Patterns, MatchersAgreeWithReference) {
    std::mt19937 rng(112);
    const std::string exact = "ab", classy = "aRT_.Q";
    for (int round = 0; round < 300; ++round) {
        bool classes = round % 2;
        const std::string& alphabet = classes ? classy : exact;
        // The first 20 rounds use 40 to 63 bytes, up to the longest pattern a state can hold; the
        // others use 0 to 7, so the empty pattern occurs too.
        size_t size = round < 20 ? 40 + rng() % 24 : rng() % 8;
        std::string t, subject;
        for (size_t i = 0; i < size; ++i) t += alphabet[rng() % alphabet.size()];
        for (int i = 0; i < 200; ++i) subject += "abAB1_.,x"[rng() % 9];
        if (!classes && size >= 40) subject = t + t.substr(0, 3) + t;  // long matches, positions above 31
        uint64_t u = 1;
        std::string fed;
        for (char s : subject) {
            u = classes ? termscan(t, u, s) : termfeed(t, u, s);
            fed += s;
            ASSERT_EQ(u, refstate(t, fed, classes)) << t << " / " << fed;
        }
    }
}

// With an empty t the marks belong to the gaps, one more than there are bytes: for xy, the marks
// 1, 0, 1 put r before x and after y. In the case aaa, the first two bytes become X; the third
// ends an overlapping match of aa with only one byte pending, so it stays and X follows it.
TEST(Patterns, SwapExamples) {
    EXPECT_EQ(swapsubs("xaby", "ab", "Q"), "xQy");
    BitString m = swapmark("xaby", "ab", "Q");
    EXPECT_EQ(m, marksof({true}));
    EXPECT_EQ(swapundo("xQy", "ab", "Q", m), "xaby");
    EXPECT_EQ(swapmark("xyz", "", "t"), marksof({true, true, true, true}));
    EXPECT_EQ(swapundo("xy", "r", "", marksof({true, false, true})), "rxyr");
    // Matches of t already in the text are marked 0 and stay.
    EXPECT_EQ(swapmark("Qab", "ab", "Q"), marksof({false, true}));
    EXPECT_EQ(swapundo("QQ", "ab", "Q", marksof({false, true})), "Qab");
    // A selected match with fewer pending bytes than t removes nothing.
    EXPECT_EQ(swapundo("aaa", "X", "aa", marksof({true, true})), "XaX");
    EXPECT_DEATH(swapundo("ab", "r", "", marksof({true})), "cstrsize\\(p\\)\\+1==bitssize\\(u\\)");
    // abab holds two matches of ab, so one mark is too few here and three are too many below.
    EXPECT_DEATH(swapundo("abab", "r", "ab", marksof({true})), "l<n");
    EXPECT_DEATH(swapundo("abab", "r", "ab", marksof({true, false, true})), "l==n");
}

// swapundo(swapsubs(u, p, t), p, t, swapmark(u, p, t)) gives u back.
TEST(Patterns, UndoInvertsSubstitution) {
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        // Short words over three letters make matches of p and t frequent and often overlapping.
        // The lower bounds keep p and t from being empty, while u may be.
        auto word = [&](size_t lo, size_t hi) {
            std::string w;
            for (size_t n = lo + rng() % (hi - lo + 1); n; --n) w += "abc"[rng() % 3];
            return w;
        };
        std::string u = word(0, 30), p = word(1, 3), t = word(1, 4);
        std::string v = swapsubs(u, p, t);
        ASSERT_EQ(swapundo(v, p, t, swapmark(u, p, t)), u) << u << " " << p << " " << t;
    }
}

}  // namespace
