#include "load/runlog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "load/files.h"
#include "tests/tempfolder.h"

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

using RunlogFolder = TempFolder;

// Only the user's own regular file with one link, which no one else may
// write, takes entries: a hard link at the path (to a file of the user's
// or another's), a file others may write and a file of another user are
// skipped and keep their bytes. What is checked is the file opened.
TEST_F(RunlogFolder, OnlyTheUsersOwnUnlinkedFileTakesEntries) {
    std::string log = file("kolm.log"), alias = file("alias");
    ASSERT_TRUE(pathlogs(log, "First a: x\n"));
    ASSERT_EQ(::link(log.c_str(), alias.c_str()), 0);
    EXPECT_FALSE(pathlogs(log, "planted\n"));
    EXPECT_FALSE(pathlogs(alias, "planted\n"));
    ASSERT_EQ(::unlink(alias.c_str()), 0);
    struct {
        mode_t mode;
        bool takes;
    } modes[] = {{0666, false}, {0622, false}, {0664, false}, {0600, true}, {0644, true}};
    for (const auto& m : modes) {
        ASSERT_EQ(::chmod(log.c_str(), m.mode), 0);
        EXPECT_EQ(pathlogs(log, "First b: y\n"), m.takes) << std::oct << m.mode;
    }
    EXPECT_EQ(pathload(log), "First a: x\nFirst b: y\nFirst b: y\n");
    // Another user's file can only be made by the superuser.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(log.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(pathlogs(log, "planted\n"));
        EXPECT_EQ(pathload(log), "First a: x\nFirst b: y\nFirst b: y\n");
    }
}

// Under a file-size limit the entry that would pass it is skipped whole,
// whether the log is already past the limit or the entry would take it
// there, and the process is not ended by SIGXFSZ; an entry that fits is
// written. Run in a child, whose limit goes with it.
TEST_F(RunlogFolder, FileSizeLimitSkipsTheEntryAndTheRunGoesOn) {
    std::string big = file("big.log"), log = file("kolm.log");
    pathmake(big, std::string(2048, 'x'));
    pathmake(log, std::string(1000, 'x'));
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        struct rlimit limit = {1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        if (pathlogs(big, "First a: x\n")) _exit(11);
        if (pathlogs(log, std::string(100, 'y'))) _exit(12);
        if (!pathlogs(log, "First b: y\n")) _exit(13);
        struct sigaction now {};
        if (::sigaction(SIGXFSZ, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(pathload(big), std::string(2048, 'x'));
    EXPECT_EQ(pathload(log), std::string(1000, 'x') + "First b: y\n");
}

}  // namespace
