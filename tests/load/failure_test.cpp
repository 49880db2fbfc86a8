#include "load/failure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "load/files.h"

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
    EXPECT_EQ(pathload(path), "KOLMFAIL: nopqchar\n");
    std::remove(path.c_str());
}

}  // namespace
