#include "load/runlog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "load/files.h"

namespace {

std::string tempname(const char* tag) {
    return std::string("/tmp/zorv-test-") + tag + "-" + std::to_string(getpid());
}

TEST(Runlog, AppendsButNeverFollowsLinks) {
    std::string target = tempname("target");
    std::string link = tempname("link");
    std::string log = tempname("log");
    std::remove(log.c_str());
    EXPECT_TRUE(pathlogs(log, "First a: x\n"));
    pathlogs(log, "First b: y\n");
    EXPECT_EQ(pathload(log), "First a: x\nFirst b: y\n");
    pathmake(target, "keep");
    std::remove(link.c_str());
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_FALSE(pathlogs(link, "planted\n"));
    EXPECT_EQ(pathload(target), "keep");
    EXPECT_FALSE(pathlogs("/nonexistent-folder/kolm.log", "skipped\n"));
    for (const std::string& p : {target, link, log}) std::remove(p.c_str());
}

// Only a regular file takes entries. A FIFO planted at the path must not
// hold the run up, with or without a reader, and gets nothing; the open is
// tried in a child under an alarm, so that a wait fails the test.
TEST(Runlog, PlantedFifosAndDevicesAreSkipped) {
    char folder[] = "/tmp/zorv-test-runlog-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string fifo = std::string(folder) + "/kolm.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(pathlogs(fifo, "First a: x\n") ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(pathlogs(fifo, "First b: y\n"));
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_FALSE(pathlogs("/dev/null", "First c: z\n"));
    EXPECT_FALSE(pathlogs(folder, "First d: w\n"));
    std::remove(fifo.c_str());
    ::rmdir(folder);
}

}  // namespace
