#include "load/checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "load/definitions.h"
#include "load/files.h"
#include "load/prelude.h"
#include "load/printers.h"
#include "load/runlog.h"
#include "term/graph/tables.h"

namespace {

Error checked(const std::string& program) {
    loadinit();
    Error e = loadtext(0, program);
    EXPECT_FALSE(notesome(e)) << e.message;
    return loadlint();
}

// A definition name that no other test or process writes to the shared run
// log: this process's id spelled in letters, as names are made of letters only.
std::string ownname(const std::string& stem) {
    std::string name = stem;
    for (char digit : std::to_string(getpid())) name += char('a' + (digit - '0'));
    return name;
}

TEST(Checker, NamedBindersTakeFreeLettersInNameOrder) {
    std::string name = ownname("add");
    Error e = checked(name + " 1 2," + name + "\\num\\inc\\glue num inc");
    EXPECT_EQ(e.type, "Alive");
    EXPECT_EQ(e.message, "Alive [glue] referenced by [" + name + "] but not defined.");
    EXPECT_EQ(selfprnt(bothoath()[name]), "(\\b (\\a (glue b a)))");
    // An empty entry writes nothing and tells whether the log takes entries here.
    if (!pathlogs(runlogpath, "")) GTEST_SKIP() << "the run log " << runlogpath << " cannot be written here; its entry is not checked";
    std::string line = "First " + name + ": (\\num (\\inc (glue num inc)))\n";
    EXPECT_NE(pathload(runlogpath).find(line), std::string::npos) << "no line " << line << "in " << runlogpath;
}

// Every checker report bounds the names and code it shows as the Range
// report bounds a value: the name line cut to 56 bytes, each name or piece
// of code in the message to playmost bytes. A 2 MiB name or binder body
// once made a report of twice its size.
TEST(Checker, ReportsOfLongNamesAndKeysAreBounded) {
    std::string n(size_t(2) << 20, 'q'), m(size_t(2) << 20, 'r');
    std::string letters;
    for (char c = 'a'; c <= 'z'; ++c) letters += std::string(1, c) + "\\";
    struct {
        const char* type;
        std::string program, message;
    } cases[] = {
        {"Alive", "a\\" + n + " 1," + n + "\\x\\" + m + " x",
         "Alive [" + playclip(m) + "] referenced by [" + playclip(n) + "] but not defined."},
        {"Alive", "a\\" + n, "Alive [" + playclip(n) + "] referenced by [TOP] but not defined."},
        {"Arity", "a\\" + n + " 1," + n + "\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\a",
         "Arity of function " + playclip(n) + " may not exceed ten."},
        {"Place", "a\\K," + n + "\\" + letters + "count\\a", "Place error in function " + playclip(n) + "."},
        {"Local", "a\\" + n + " 1," + n + "\\x\\y", "Local variable y unbound in function [" + playclip(n) + "]."},
        {"Funky", "a\\" + n + " 1," + n + "\\(x y)\\x", "Funky key in expression (\\ (x y) x) in function " + playclip(n) + "."},
    };
    for (const auto& c : cases) {
        Error e = checked(c.program);
        EXPECT_EQ(e.type, c.type);
        EXPECT_LE(e.name.size(), 56u) << c.type;
        EXPECT_EQ(e.message, c.message) << c.type;
        EXPECT_LT(notetext(e).size(), 2 * playmost + 200) << c.type;
    }
    // A key whose code alone is longer than the bound shows its start.
    Error e = checked("a\\(x y)\\[" + n + "]");
    EXPECT_EQ(e.type, "Funky");
    EXPECT_EQ(e.message, "Funky key in expression " + playclip("(\\ (x y) [" + n + "])") + ".");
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
