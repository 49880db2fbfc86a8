/*
 * Checks reading, writing and appending of whole files, the tests for kinds of path, and the
 * directory part of a path, on scratch files named by process id.
 */
#include "load/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

namespace {

TEST(Files, AppendAndLoad) {
    std::string path = "/tmp/zorv-test-more-" + std::to_string(getpid());
    std::remove(path.c_str());
    pathmore(path, "one\n");
    pathmore(path, std::string("t\0o\n", 4));
    EXPECT_EQ(pathload(path), std::string("one\nt\0o\n", 8));
    pathmake(path, "");
    EXPECT_EQ(pathload(path), "");
    // The sizes lie just below, at and well above 4096, and each text has a zero byte at index 7,
    // so content must come back by its length and not end at the first zero.
    for (size_t size : {4095u, 4096u, 10000u}) {
        std::string data(size, 'x');
        data[7] = 0;
        pathmake(path, data);
        EXPECT_EQ(pathload(path), data);
    }
    std::string out;
    EXPECT_FALSE(pathread("/tmp", out));
    EXPECT_FALSE(pathread(path + ".missing", out));
    EXPECT_TRUE(pathfile(path));
    EXPECT_FALSE(pathadir(path));
    EXPECT_TRUE(pathadir("/tmp"));
    EXPECT_FALSE(pathtrue(path + ".missing"));
    std::remove(path.c_str());
}

// A file longer than the limit a reader gives is no text at all.
TEST(Files, ReadingStopsAtTheLimit) {
    std::string path = "/tmp/zorv-test-most-" + std::to_string(getpid());
    std::string data(10000, 'z');
    pathmake(path, data);
    std::string out;
    // The limit is inclusive: 10000 bytes pass with a limit of 10000 and fail with 9999. The
    // failed read also empties out, which still held the text.
    EXPECT_TRUE(pathread(path, out, data.size()));
    EXPECT_EQ(out, data);
    EXPECT_FALSE(pathread(path, out, data.size() - 1));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(pathread(path, out, 0));
    pathmake(path, "");
    EXPECT_TRUE(pathread(path, out, 0));
    std::remove(path.c_str());
}

TEST(Files, DirectoryPart) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a/b/c", "a/b/"}, {"abc", ""}, {"/", "/"}, {"", ""}, {"a/", "a/"}};
    // The last slash stays with the directory, so putting the file name after the result gives the
    // path back; with no slash the result is empty.
    for (const Case& c : cases) EXPECT_EQ(pathdirn(c.in), c.out) << c.in;
}

}  // namespace
