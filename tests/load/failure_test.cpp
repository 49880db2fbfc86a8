/*
 * Checks the two ways the process gives up: bothfail, which ends it by a signal, and bothheap,
 * which exits with memorystatus. Each runs in a forked child whose output goes to files, and the
 * parent reads them after waitpid.
 */
#include "load/failure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "load/files.h"
#include "load/report.h"

namespace {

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
    // Output to a file is buffered and death by a signal does not flush it, so the line is here
    // only if bothfail flushed it first.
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
        // No flush follows, so this text is still in the buffer when bothheap is called and has to
        // reach the file from there.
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

}  // namespace
