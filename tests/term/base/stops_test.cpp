#include "term/base/stops.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "load/files.h"
#include "load/report.h"

namespace {

// A failed check names the expression text it was given, as the host's
// assertion does, and stops the process whatever the build.
TEST(CheckDeath, FailedCheckShowsItsTextAndStops) {
    EXPECT_DEATH(SURE(1 + 1 == 3, "q.p()"), "Assertion `q\\.p\\(\\)' failed");
    int calls = 0;
    SURE(++calls == 1, "once");
    EXPECT_EQ(calls, 1);
}

// What the process wrote to standard output before the fault is not lost in
// its buffer.
TEST(CheckDeath, StandardOutputIsFlushedFirst) {
    std::string path = "/tmp/zorv-test-check-" + std::to_string(getpid());
    pid_t child = fork();
    if (child == 0) {
        std::freopen(path.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::fputs("before the stop", stdout);
        SURE(false, "x");
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    char text[64] = {};
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(std::string(text, n), "before the stop");
}


TEST(Failure, LineIsFlushedBeforeTheStop) {
    std::string path = "/tmp/zorv-test-fail-" + std::to_string(getpid());
    pid_t child = fork();
    if (child == 0) {
        std::freopen(path.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        bothfail("nopqchar");
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(pathload(path), "KOLMFAIL: nopqchar\n");
    std::remove(path.c_str());
}

// Memory that runs out ends the process with one line on standard error and
// its own status; what the program wrote before is not lost.
TEST(Failure, MemoryLineAndStatus) {
    std::string out = "/tmp/zorv-test-heap-out-" + std::to_string(getpid());
    std::string err = "/tmp/zorv-test-heap-err-" + std::to_string(getpid());
    pid_t child = fork();
    if (child == 0) {
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        std::fputs("written before", stdout);
        bothheap();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == memorystatus) << "status " << status;
    EXPECT_EQ(pathload(out), "written before");
    EXPECT_EQ(pathload(err), memoryline);
    std::remove(out.c_str());
    std::remove(err.c_str());
}

TEST(ExitDeath, HaltsWithoutMessage) { EXPECT_DEATH(exithalt("anything"), "^$"); }

}  // namespace
