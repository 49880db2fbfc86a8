/*
 * Runs the directory rows against a real temporary folder with known contents, built before each
 * test and removed after it. A stream address from opendir is handed on to readdir until that
 * answers 0, and then to closedir, after which it must not be used. Failures show as 0 or -1 with
 * errno set, while arguments of the wrong kind answer "Z" and leave errno alone.
 */
#include "clib/directories.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <string>

#include "load/layout.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// A folder of the test's own holding one file and one subdirectory.
class DirectoryBindings : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X's in place; the final name is copied to
        // folder afterwards.
        char name[] = "/tmp/zorv-dirs-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        file = folder + "/file.txt";
        sub = folder + "/sub";
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    }
    // rmdir removes only empty directories, so the file and the subdirectory go before the folder.
    void TearDown() override {
        std::remove(file.c_str());
        rmdir(sub.c_str());
        rmdir(folder.c_str());
    }
    std::string folder, file, sub;
};

TEST_F(DirectoryBindings, ListsEveryEntryOnce) {
    Term stream = callrow("opendir", {addrterm(folder.c_str())});
    ASSERT_NE(termaddr(stream), nullptr);
    std::map<std::string, int> kinds;
    // Four entries are expected; the bound of 10 ends the loop even if readdir never reported the
    // end.
    for (int guard = 0; guard < 10; ++guard) {
        Term entry = callrow("readdir", {stream});
        if (entry.u() == "0") break;
        auto* record = reinterpret_cast<const dirent*>(termaddr(entry));
        EXPECT_EQ(kinds.count(record->d_name), 0u) << record->d_name;
        // The name is copied into the map's key because the next readdir may overwrite the record.
        kinds[record->d_name] = record->d_type;
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{".", DT_DIR}, {"..", DT_DIR}, {"file.txt", DT_REG}, {"sub", DT_DIR}}));
    // The end stays the end.
    EXPECT_EQ(callrow("readdir", {stream}).u(), "0");
    EXPECT_EQ(callrow("closedir", {stream}).u(), "0");
}

TEST_F(DirectoryBindings, PathsThatOpenNoDirectory) {
    struct Case {
        Term path;
        int error;
    };
    // Kept in a named string so that the address taken from it stays valid while the cases run.
    std::string missing = folder + "/missing";
    const Case cases[] = {
        {Term("0"), ENOENT},
        {Term("K"), ENOENT},
        {addrterm(""), ENOENT},
        {addrterm(missing.c_str()), ENOENT},
        {addrterm(file.c_str()), ENOTDIR},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_EQ(callrow("opendir", {c.path}).u(), "0") << c.error;
        EXPECT_EQ(errno, c.error);
    }
}

// A null stream is refused without the host, which would crash on it.
TEST_F(DirectoryBindings, NullStreams) {
    errno = 0;
    EXPECT_EQ(ntgrlong(callrow("closedir", {Term("0")})), -1);
    EXPECT_EQ(errno, EBADF);
    errno = 0;
    // 0 is also the answer at the end of a directory, so errno is what tells the refusal apart.
    EXPECT_EQ(callrow("readdir", {Term("0")}).u(), "0");
    EXPECT_EQ(errno, EBADF);
}

TEST_F(DirectoryBindings, SizesAndWrongKinds) {
    // DIR is opaque to programs, so its size is compared with a layout constant, not with sizeof
    // as for dirent.
    EXPECT_EQ(ntgrlong(callrow("dir", {})), layodirs);
    EXPECT_EQ(ntgrlong(callrow("dirent", {})), int64_t(sizeof(dirent)));
    // A path is taken only as an address.
    const Term wrong[] = {crclinit(folder), Term("[/tmp]"), Term("H"), Term("x")(Term("y"))};
    for (const char* row : {"opendir", "readdir", "closedir"})
        for (const Term& w : wrong) {
            // Cleared for each call, so an errno of 0 afterwards shows that this row reported no
            // error of its own.
            errno = 0;
            EXPECT_EQ(callrow(row, {w}).u(), "Z") << row;
            EXPECT_EQ(errno, 0) << row;
        }
}

}  // namespace
