/*
 * Checks that argvmake splits a text at newlines into an array of C strings ended by a null
 * pointer, and that argvfree takes such arrays back.
 */
#include "text/unlinked/cstringarrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/helpers.h"
#include "text/values/bytestrings.h"

namespace {

std::vector<std::string> strings(char** a) {
    std::vector<std::string> out;
    for (char** p = a; *p; ++p) out.push_back(*p);
    return out;
}

TEST(CStringArrays, ArraysOfLines) {
    struct Case {
        std::string u;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"", {""}},
        {bytes({'x', 0, 'y', '\n', 0}), {"x\ny", "\n"}},
    };
    for (const Case& c : cases) {
        char** a = argvmake(c.u);
        EXPECT_EQ(strings(a), c.lines) << cstrdump(c.u);
        argvfree(a);
    }
    char** none = argvnone();
    EXPECT_EQ(none[0], nullptr);
    argvfree(none);
}

}  // namespace
