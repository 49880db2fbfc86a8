#include "load/runlog.h"

#include <gtest/gtest.h>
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

}  // namespace
