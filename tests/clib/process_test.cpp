/*
 * Exercises the bindings that deal with the process itself: errno and its constants, random
 * numbers, the environment, commands, exit and signals. Rows without arguments are fetched from
 * regstabl and run on a term of their own name; the others go through callrow. Calls that end the
 * process run inside death tests, so that only a child dies. errno, the environment and the signal
 * table are shared by the whole process, so tests set what they need, and those that add variables
 * or handlers remove them.
 */
#include "clib/process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "clib/signals.h"
#include "load/files.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// Each constant is the host's value of its C name.
TEST(ProcessBindings, ConstantsAreTheHosts) {
    struct Case {
        const char* name;
        int value;
    };
    const Case cases[] = {
        {"eacces", EACCES},   {"ebadf", EBADF},       {"econnaborted", ECONNABORTED},
        {"efault", EFAULT},   {"eintr", EINTR},       {"einval", EINVAL},
        {"eio", EIO},         {"emfile", EMFILE},     {"enfile", ENFILE},
        {"enodev", ENODEV},   {"enomem", ENOMEM},     {"enotsock", ENOTSOCK},
        {"enxio", ENXIO},     {"eopnotsupp", EOPNOTSUPP}, {"eoverflow", EOVERFLOW},
        {"ewouldblock", EWOULDBLOCK}, {"rand_max", RAND_MAX},
    };
    for (const Case& c : cases) {
        // at throws for a name the table lacks, so a missing constant fails the test too.
        const BuiltinEntry& row = regstabl().at(c.name);
        EXPECT_EQ(row.arity, 0) << c.name;
        EXPECT_EQ(row.code(Term(c.name)).u(), ntgrleaf(c.value).u()) << c.name;
    }
}

TEST(ProcessBindings, ErrnoIsReadAtEveryCall) {
    const BuiltinEntry& row = regstabl().at("errno");
    errno = EIO;
    EXPECT_EQ(row.code(Term("errno")).u(), ntgrleaf(EIO).u());
    errno = 0;
    EXPECT_EQ(row.code(Term("errno")).u(), "0");
    // A failing raise sets it.
    EXPECT_NE(callrow("raise", {Term("100000")}).u(), "0");
    EXPECT_EQ(row.code(Term("errno")).u(), ntgrleaf(EINVAL).u());
}

TEST(ProcessBindings, RandRepeatsAfterTheSameSeed) {
    const BuiltinEntry& rand = regstabl().at("rand");
    EXPECT_EQ(callrow("srand", {Term("42")}).u(), "I");
    std::string first[5];
    for (std::string& x : first) x = rand.code(Term("rand")).u();
    // The seed takes the low 32 bits.
    EXPECT_EQ(callrow("srand", {Term("4294967338")}).u(), "I");
    for (const std::string& x : first) {
        Term again = rand.code(Term("rand"));
        EXPECT_EQ(again.u(), x);
        EXPECT_TRUE(ntgrsign(again));
        EXPECT_LE(ntgrlong(again), RAND_MAX);
    }
    EXPECT_EQ(callrow("srand", {Term("[42]")}).u(), "Z");
}

TEST(ProcessBindings, EnvironmentAndCommands) {
    // Both spellings are set, with different values, so each lookup shows which name it really
    // used.
    ASSERT_EQ(setenv("ZORV_TEST_VALUE", "forty-two", 1), 0);
    ASSERT_EQ(setenv("[ZORV_TEST_VALUE]", "bracketed", 1), 0);
    Term plain = callrow("getenv", {crclinit("ZORV_TEST_VALUE")});
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(plain)), "forty-two");
    // A data text is looked up with its brackets.
    Term bracketed = callrow("getenv", {Term("[ZORV_TEST_VALUE]")});
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(bracketed)), "bracketed");
    // A byte string's name ends at its first NUL.
    Term cut = callrow("getenv", {crclinit(std::string("ZORV_TEST_VALUE\0x", 17))});
    // The terms hold addresses, so equality means that both lookups found the same environment
    // entry.
    EXPECT_EQ(cut.u(), plain.u());
    // An address is a C string too.
    const char* name = "ZORV_TEST_VALUE";
    EXPECT_EQ(callrow("getenv", {addrterm(name)}).u(), plain.u());
    unsetenv("ZORV_TEST_VALUE");
    unsetenv("[ZORV_TEST_VALUE]");
    // Looked up after its removal, the variable gives the null address.
    EXPECT_EQ(callrow("getenv", {crclinit("ZORV_TEST_VALUE")}).u(), "0");

    Term status = callrow("system", {crclinit("exit 3")});
    // system answers a wait status, not the bare exit code, so the macros must take the 3 out of
    // it.
    EXPECT_TRUE(WIFEXITED(ntgrlong(status)));
    EXPECT_EQ(WEXITSTATUS(ntgrlong(status)), 3);
    EXPECT_EQ(callrow("system", {Term("H")}).u(), "Z");
    EXPECT_EQ(callrow("getenv", {Term("[a]")(Term("[b]"))}).u(), "Z");
}

TEST(ProcessBindings, WrongKindsAreZ) {
    struct Case {
        const char* name;
        Term arg;
    };
    // The number 1 is no truth value for assert, and digits in a text or byte string are no exit
    // code. Were exit to accept one, the whole test program would end here.
    const Case cases[] = {
        {"assert", Term("1")}, {"assert", Term("[K]")}, {"exit", Term("[3]")}, {"exit", crclinit("3")},
        {"raise", Term("H")},  {"srand", crclinit("")}, {"getenv", Term("H")}, {"system", Term("x")(Term("y"))},
    };
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, {c.arg}).u(), "Z") << c.name;
}

TEST(ProcessBindings, AssertStopsOnFalse) {
    EXPECT_EQ(callrow("assert", {Term("K")}).u(), "I");
    // The pattern is matched against the child's standard error, so this test depends on the
    // wording of the asserted expression.
    EXPECT_DEATH(callrow("assert", {Term("H")}), "coolbool\\(a\\)");
}

TEST(ProcessBindings, ExitAndAbortEndTheProcess) {
    EXPECT_EXIT(callrow("exit", {Term("3")}), testing::ExitedWithCode(3), "");
    // 4294967299 is 2^32 + 3; the code is read from its low bits.
    EXPECT_EXIT(callrow("exit", {Term("4294967299")}), testing::ExitedWithCode(3), "");
    // Standard output is flushed on the way out.
    char folder[] = "/tmp/zorv-exit-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/out";
    // Output is redirected in the child only, leaving the parent's stdout alone. A file is
    // normally fully buffered, so the short text reaches it only if exit flushes; status 9 marks a
    // failed redirection.
    EXPECT_EXIT(
        {
            if (!std::freopen(path.c_str(), "w", stdout)) std::_Exit(9);
            std::printf("left in the buffer");
            callrow("exit", {Term("0")});
        },
        testing::ExitedWithCode(0), "");
    std::string out;
    EXPECT_TRUE(pathread(path, out));
    EXPECT_EQ(out, "left in the buffer");
    // The file goes first, because rmdir removes only an empty folder.
    std::remove(path.c_str());
    rmdir(folder);
    EXPECT_EXIT(regstabl().at("abort").code(Term("abort")), testing::KilledBySignal(SIGABRT), "");
}

// A handler only records its signal; the evaluator runs it between steps.
TEST(ProcessBindings, SignalInstallsAHandlerTerm) {
    Term handler("zzhandler");
    // procsignal takes the whole application, signal number and handler, as one term; as checked
    // below, it has no row in regstabl.
    EXPECT_EQ(procsignal(Term("signal")(Term(std::to_string(SIGUSR1)))(handler)).u(), "I");
    ASSERT_NE(bothsigt().slot[SIGUSR1], nullptr);
    EXPECT_EQ(*bothsigt().slot[SIGUSR1], handler);
    EXPECT_EQ(callrow("raise", {Term(std::to_string(SIGUSR1))}).u(), "0");
    // Each signal has its own bit in bothsigpend. Nothing drains it here, so it is cleared by
    // hand, lest the handler look pending later.
    EXPECT_TRUE(bothsigpend & (1 << SIGUSR1));
    bothsigpend = 0;
    EXPECT_EQ(procsignal(Term("signal")(Term(std::to_string(SIGUSR1)))(Term("0"))).u(), "I");
    // 32 is past the last accepted number, -1 is below the range and a text is no number.
    EXPECT_EQ(procsignal(Term("signal")(Term("32"))(handler)).u(), "Z");
    EXPECT_EQ(procsignal(Term("signal")(Term("01"))(handler)).u(), "Z");
    EXPECT_EQ(procsignal(Term("signal")(Term("[1]"))(handler)).u(), "Z");
    EXPECT_EQ(regstabl().count("signal"), 0u);
    // The slot owns its term on the heap and outlives the test, so it is deleted and then nulled
    // to leave no dangling pointer.
    delete bothsigt().slot[SIGUSR1];
    bothsigt().slot[SIGUSR1] = nullptr;
}

}  // namespace
