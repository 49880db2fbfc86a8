#include "term/base/stops.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "load/files.h"
#include "load/report.h"
#include "tests/tempfolder.h"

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

// The line of lost output names the cause of standard output's first
// failure, which a later flush no longer gives. Each case writes in a child
// whose standard output is /dev/full, where a write larger than the buffer
// fails at once with ENOSPC. Then the descriptor is closed (if it is still
// open) and a little more is written, so that the final flush fails with
// another cause, EBADF.
void bigwrite() {
    std::string text(4 * BUFSIZ, 'x');
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void nowrite() {}

// Keeping the cause leaves errno as the failed write left it.
void earlywrite() {
    bigwrite();
    int cause = errno;
    bothkeep();
    if (errno != cause) ::_exit(98);
}

// Only the first failure counts, not a later one with its own cause.
void twofailures() {
    earlywrite();
    ::close(STDOUT_FILENO);
    bigwrite();
    bothkeep();
}

// Once the indicator is cleared, the next failure is a first one.
void clearedfailure() {
    earlywrite();
    std::clearerr(stdout);
    bothkeep();
}

class LostOutput : public TempFolder {
protected:
    // The status of the child and what it wrote to standard error.
    std::pair<int, std::string> run(void (*writes)()) {
        std::string err = file("err");
        pid_t child = fork();
        if (child == 0) {
            if (!std::freopen("/dev/full", "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(97);
            writes();
            ::close(STDOUT_FILENO);
            std::fputs("more", stdout);
            ::_exit(bothshut(0));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, pathload(err)};
    }
};

TEST_F(LostOutput, FirstFailureKeepsItsCause) {
    std::string full = std::string(outputline) + ": " + std::strerror(ENOSPC) + "\n";
    std::string closed = std::string(outputline) + ": " + std::strerror(EBADF) + "\n";
    struct Case {
        const char* what;
        void (*writes)();
        std::string line;
    } cases[] = {
        {"the end flush alone fails", nowrite, closed},
        {"an early write fails", earlywrite, full},
        {"a later write fails too", twofailures, full},
        {"the indicator is cleared", clearedfailure, closed},
    };
    for (const Case& c : cases) {
        auto [status, err] = run(c.writes);
        EXPECT_EQ(status, errorstatus) << c.what;
        EXPECT_EQ(err, c.line) << c.what;
    }
}

TEST(ExitDeath, HaltsWithoutMessage) { EXPECT_DEATH(exithalt("anything"), "^$"); }

}  // namespace
