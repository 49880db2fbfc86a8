#include "term/graph/kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/term/fixture.h"

namespace {

using fixture::mk;

class Kinds : public fixture::Prelude {};

TEST_F(Kinds, LettersOfEachKind) {
    struct {
        Term t;
        char kind;
    } cases[] = {
        {Term(std::string(" \x01\0\0\0\0\0\0\0", 9)), kindreal},
        {Term(" "), kindreal},
        {Term(std::string("(3)abc")), kindpost},
        {Term("[]"), kindzits},
        {mk("[a] [b]"), kindzits},
        {mk("[a] [b] [c]"), kindzits},
        {Term("K"), kindbits},
        {Term("0"), kindbits},
        {Term("05"), kindbits},
        {Term("7"), kindbits},
        {Term("123"), kindbits},
        {Term("00"), kinddyad},
        {Term("001"), kinddyad},
        {Term("Z"), kindiron},
        {Term("H"), kindiron},
        {Term("foo"), kindiron},
        {Term(""), kindiron},
        {mk("J H K"), kindbits},
        {mk("J K K"), kindbits},
        {mk("J K (J K K)"), kinddyad},
        {mk("J K (J H K)"), kindbits},
        {mk("J K 05"), kinddyad},
        {mk("J K 5"), kindbits},
        {mk("J K foo"), kindiron},
        {mk("J K (J Z K)"), kindiron},
        {mk("J K (K K)"), kindiron},
        {mk("J Z K"), kindiron},
        {mk("V H K"), kindiron},
        {mk("(\\ a)(a)"), kindiron},
        {mk("K K"), kindiron},
        // Only the first bytes count: a malformed number still has a kind.
        {Term("5x"), kindbits},
        {Term("Kx"), kindbits},
        {mk("[a] K"), kindiron},
    };
    for (auto& c : cases) EXPECT_EQ(sematype(c.t), c.kind) << fixture::show(c.t);
}

// No leaf a program can build stops the kind test, not even one that no
// definition holds, inside a pair that has not been annotated.
TEST_F(Kinds, NeverAnnotatesAnUnknownName) {
    EXPECT_EQ(sematype(mk("J H foo")), kindbits);
    EXPECT_EQ(sematype(mk("foo bar")), kindiron);
    EXPECT_EQ(sematype(mk("[a] foo")), kindiron);
    EXPECT_EQ(sematype(mk("J K (J K foo)")), kinddyad);
    EXPECT_EQ(sematype(Term(")x")), kindiron);
    EXPECT_EQ(sematype(Term("]x")), kindiron);
}

TEST_F(Kinds, DeepDataListIsData) {
    Term list("[a]");
    for (int i = 0; i < 1000000; ++i) list = selfmate(list, Term("[b]"));
    EXPECT_EQ(sematype(list), kindzits);
    EXPECT_EQ(sematype(list), kindzits);
}

}  // namespace
