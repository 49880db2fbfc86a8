#include "load/run.h"

#include <gtest/gtest.h>

#include "load/definitions.h"
#include "load/prelude.h"
#include "load/printers.h"
#include "numbers/integers.h"
#include "term/graph/tables.h"

namespace {

TEST(Run, ResultReplacesTheMainExpression) {
    loadinit();
    ASSERT_FALSE(notesome(loadtext(0, "a\\7")));
    char* argv[] = {nullptr};
    Error e = loadmain(argv);
    EXPECT_FALSE(notesome(e));
    EXPECT_EQ(ntgrlong(loadrslt()), 7);
}

TEST(Run, CycleKeepsTheMainExpression) {
    loadinit();
    ASSERT_FALSE(notesome(loadtext(0, "loop,loop\\loop")));
    char* argv[] = {nullptr};
    Error e = loadmain(argv);
    EXPECT_EQ(e.type, "Cycle");
    EXPECT_EQ(e.name, "loop");
    EXPECT_EQ(e.position, -1);
    EXPECT_TRUE(loadrslt().o());
}

// A long name is cut in the name line and bounded in the message, as a long
// value is in a Range report: 2 MiB of name no longer makes a 4 MiB report.
TEST(Run, CycleOfALongNameIsBounded) {
    std::string name(size_t(2) << 20, 'q');
    loadinit();
    ASSERT_FALSE(notesome(loadtext(0, name + "," + name + "\\" + name)));
    char* argv[] = {nullptr};
    Error e = loadmain(argv);
    EXPECT_EQ(e.type, "Cycle");
    EXPECT_EQ(e.name, loadclip(name));
    EXPECT_EQ(e.message, "Cycle detected on function [" + playclip(name) + "].");
    EXPECT_LT(notetext(e).size(), playmost + 200);
}

// A value that is a heavily shared graph lays out far longer than memory
// holds; its report shows the start of it and is completed as usual.
TEST(Run, ReportOfAHugeSharedValueIsBounded) {
    loadinit();
    ASSERT_FALSE(notesome(loadtext(0, "a\\tw(tw(tw(tw(tw(tw(tw(x\\V x x))))))) K,tw\\f\\x\\f(f x)")));
    char* argv[] = {nullptr};
    Error e = loadmain(argv);
    EXPECT_EQ(e.type, "Range");
    const std::string head = "The program must return an integer. Instead we encountered:\n";
    // The value is cut after playmost bytes, and the three dots come on top of that.
    ASSERT_EQ(e.message.size(), head.size() + playmost + 3);
    EXPECT_EQ(e.message.substr(0, head.size() + 4), head + "(V (");
    EXPECT_EQ(e.message.substr(e.message.size() - 3), "...");
    EXPECT_EQ(e.name, loadclip(e.message.substr(head.size())));
}

TEST(RunDeath, NoMainExpression) {
    // The table is emptied in this process, so the lookup in the death test finds no entry.
    bothoath().clear();
    EXPECT_DEATH(loadrslt(), "iter!=oath.end\\(\\)");
}

}  // namespace
