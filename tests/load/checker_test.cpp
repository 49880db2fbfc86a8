#include "load/checker.h"

#include <gtest/gtest.h>

#include "load/files.h"
#include "load/prelude.h"
#include "load/printers.h"
#include "load/runlog.h"
#include "term/tables.h"

namespace {

Error checked(const std::string& program) {
    loadinit();
    Error e = loadtext(0, program);
    EXPECT_FALSE(notesome(e)) << e.message;
    return loadlint();
}

TEST(Checker, NamedBindersTakeFreeLettersInNameOrder) {
    std::string log = pathload(runlogpath);
    Error e = checked("add 1 2,add\\num\\inc\\glue num inc");
    EXPECT_EQ(e.type, "Alive");
    EXPECT_EQ(e.message, "Alive [glue] referenced by [add] but not defined.");
    EXPECT_EQ(selfprnt(bothoath()["add"]), "(\\b (\\a (glue b a)))");
    std::string grown = pathload(runlogpath);
    ASSERT_GE(grown.size(), log.size());
    EXPECT_EQ(grown.substr(log.size()), "First add: (\\num (\\inc (glue num inc)))\n");
}

TEST(Checker, LetterBindersAreTakenFirst) {
    Error e = checked("a\\fun 1 2,fun\\x\\count\\x count");
    EXPECT_FALSE(notesome(e)) << e.message;
    EXPECT_EQ(selfprnt(bothoath()["fun"]), "(\\x (\\a (x a)))");
}

TEST(Checker, KeepsOnlyWhatIsReachable) {
    Error e = checked("a\\keep 7,keep\\x\\x,drop\\x\\x");
    EXPECT_FALSE(notesome(e)) << e.message;
    Oath& oath = bothoath();
    EXPECT_EQ(oath.count("keep"), 1u);
    EXPECT_EQ(oath.count("drop"), 0u);
    for (const char* name : {"", "_", "\\", "{", "A", "K", "Z"}) EXPECT_EQ(oath.count(name), 1u) << name;
    // Every leaf text is one shared node after interning.
    Term a = oath["keep"];
    EXPECT_EQ(a.q().q(), oath["A"].q().q());
}

TEST(Checker, ProgramUnderscoreIsReplacedByTheLayout) {
    Error e = checked("a\\7,_\\K");
    EXPECT_FALSE(notesome(e));
    EXPECT_EQ(bothoath()["_"].t(), '[');
}

}  // namespace
