/*
 * Checks that filerevs turns a rooted path into its components in reverse order and that fileroot
 * undoes it.
 */
#include "text/unlinked/reversedpaths.h"

#include <gtest/gtest.h>

namespace {

TEST(ReversedPaths, Paths) {
    struct Case {
        const char* rooted;
        const char* reversed;
    } cases[] = {
        {".", "."}, {"/a", "a"}, {"/a/b/c", "c/b/a"}, {"/usr/local/bin", "bin/local/usr"}, {"/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filerevs(c.rooted), c.reversed) << c.rooted;
        EXPECT_EQ(fileroot(c.reversed), c.rooted) << c.reversed;
    }
    // The trailing slash leaves an empty last component, which comes first once reversed and shows
    // as a leading slash.
    EXPECT_EQ(filerevs("/a/"), "/a");
    EXPECT_EQ(fileroot("a"), "/a");
    EXPECT_EQ(fileroot("a/."), "./a");
    EXPECT_DEATH(filerevs(""), "u.size\\(\\)");
    EXPECT_DEATH(filerevs("a/b"), "u\\[0\\]=='/'");
}

}  // namespace
