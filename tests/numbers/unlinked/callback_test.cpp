#include "numbers/unlinked/callback.h"

#include <gtest/gtest.h>

#include "numbers/integers.h"
#include "tests/term/fixture.h"

namespace {

// The callback runs through the evaluator, with the prelude's combinators.
class Callback : public fixture::Prelude {};

TEST_F(Callback, StartsAsZeroAndCallsInstalledTerms) {
    EXPECT_EQ(pumpatom().u(), "0");
    EXPECT_EQ(&pumpatom(), &pumpatom());
    // The initial callback makes (K x), which is no integer.
    EXPECT_DEATH(pumpcall(5), "ntgrsane\\(u\\)");
    Term saved = pumpatom();
    pumpatom() = fixture::mk("(\\ a)(K a a)");
    EXPECT_EQ(pumpcall(-7), -7);
    EXPECT_EQ(pumpcall(INT64_MIN), INT64_MIN);
    pumpatom() = saved;
}

}  // namespace
