// The fixture of the tests that touch files: each test works in a folder of
// its own under /tmp, names its files there with file(), and the folder goes
// at the end with every file so named.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorv-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        for (const std::string& p : made) ::unlink(p.c_str());
        ::rmdir(folder.c_str());
    }
    std::string file(const std::string& name) {
        made.push_back(folder + "/" + name);
        return made.back();
    }
    std::string folder;
    std::vector<std::string> made;
};
