#include "term/check.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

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

}  // namespace
