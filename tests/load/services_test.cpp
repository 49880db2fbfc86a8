/*
 * Exercises the file helpers, the failure exit, the process-wide cells and the signal queue
 * against the real system. File tests work on paths under /tmp and remove them at the end. The
 * cells and the pending signals are shared by the whole process, so those tests rely on nothing
 * earlier having changed them.
 */
#include "load/services.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

std::string tempname(const char* tag) {
    // The process id keeps test runs going on at the same time from using each other's files.
    return std::string("/tmp/zorv-test-") + tag + "-" + std::to_string(getpid());
}

TEST(Services, FailLineIsFlushedToPipe) {
    std::string path = tempname("fail");
    // bothfail ends its process by a signal, so it runs in a child. Standard output goes to a
    // regular file there, which is fully buffered, and the line arrives only if it is flushed
    // before the process dies.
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

TEST(Services, AppendAndLoad) {
    std::string path = tempname("more");
    std::remove(path.c_str());
    pathmore(path, "one\n");
    // The explicit length of 4 carries the NUL byte along; a plain literal would end at it.
    pathmore(path, std::string("t\0o\n", 4));
    EXPECT_EQ(pathload(path), std::string("one\nt\0o\n", 8));
    pathmake(path, "");
    EXPECT_EQ(pathload(path), "");
    // The sizes lie just below, at and well above 4096, and the NUL at index 7 shows that reading
    // goes by length and not by terminator.
    for (size_t size : {4095u, 4096u, 10000u}) {
        std::string data(size, 'x');
        data[7] = 0;
        pathmake(path, data);
        EXPECT_EQ(pathload(path), data);
    }
    std::string out;
    // A directory exists but cannot be read as a file, so it fails like a missing path.
    EXPECT_FALSE(pathread("/tmp", out));
    EXPECT_FALSE(pathread(path + ".missing", out));
    EXPECT_TRUE(pathfile(path));
    EXPECT_FALSE(pathadir(path));
    EXPECT_TRUE(pathadir("/tmp"));
    EXPECT_FALSE(pathtrue(path + ".missing"));
    std::remove(path.c_str());
}

TEST(Services, LogsAppendButNeverFollowLinks) {
    std::string target = tempname("target");
    std::string link = tempname("link");
    std::string log = tempname("log");
    std::remove(log.c_str());
    pathlogs(log, "First a: x\n");
    pathlogs(log, "First b: y\n");
    EXPECT_EQ(pathload(log), "First a: x\nFirst b: y\n");
    pathmake(target, "keep");
    std::remove(link.c_str());
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    pathlogs(link, "planted\n");
    EXPECT_EQ(pathload(target), "keep");
    pathlogs("/nonexistent-folder/kolm.log", "skipped\n");
    for (const std::string& p : {target, link, log}) std::remove(p.c_str());
}

TEST(Services, DirectoryPart) {
    struct Case {
        const char* in;
        // The slash stays on the directory part, so a file name can be appended directly; without
        // a slash the part is empty.
        const char* out;
    } cases[] = {{"a/b/c", "a/b/"}, {"abc", ""}, {"/", "/"}, {"", ""}, {"a/", "a/"}};
    for (const Case& c : cases) EXPECT_EQ(pathdirn(c.in), c.out) << c.in;
}

TEST(Services, WipeAndCells) {
    char buffer[4] = {1, 2, 3, 4};
    bothwipe(buffer, 0);
    EXPECT_EQ(buffer[0], 1);
    bothwipe(buffer, 3);
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(buffer[3], 4);
    EXPECT_DEATH(bothwipe(buffer, -1), "s>=0");
    const unsigned char* mine = static_cast<const unsigned char*>(bothmine());
    EXPECT_EQ(mine[0], 1);
    EXPECT_EQ(mine[1], 0);
    EXPECT_EQ(*static_cast<int32_t*>(bothpntr()), -1);
    EXPECT_EQ(*static_cast<int64_t*>(bothnext()), 0);
    EXPECT_EQ(bothline().size(), 65536u);
    EXPECT_EQ(bothline()[0], 'Z');
    EXPECT_EQ(bothline()[1], '\n');
    EXPECT_EQ(&bothchar(), &bothchar());
}

TEST(Services, SignalsAreRecordedThenDrained) {
    static std::string seen;
    // Numbers outside the slots are ignored and leave nothing pending.
    bothsigh(32);
    bothsigh(-1);
    EXPECT_EQ(bothsigpend, 0);
    bothsigt().slot[3] = new Term("h");
    bothsigh(3);
    bothsigh(5);  // no handler: dropped when drained
    EXPECT_NE(bothsigpend, 0);
    bothsigdrain([](Term t) {
        seen += std::string(t.q().s()) + t.r().s();
        return t;
    });
    EXPECT_EQ(seen, "h3");
    EXPECT_EQ(bothsigpend, 0);
}

}  // namespace
