/*
 * Checks the text that describes C structs as entries of named fields and unlabelled blocks. Small
 * entries go through layscarv, which replaces part of a block by a field, and the full text of
 * laystext is compared with the sizes the compiler gives. The last test checks that laysmake
 * stores this text in oath.
 */
#include "load/layout.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <netdb.h>
#include <sys/select.h>

#include <regex>
#include <vector>

#include "term/graph/tables.h"

namespace {

TEST(Layout, CarvesFieldsOutOfBlocks) {
    // In the d_namlen case the named fields take 4+4+2 = 10 bytes, so the block of 286 starts at
    // 10. A field of 8 at offset 16 leaves 6 bytes before it and 286-6-8 = 272 after it. A side
    // with no bytes left gets no block.
    struct Case {
        int64_t width, offset;
        const char* name;
        const char* entry;
        const char* result;
    } cases[] = {
        {4, 0, "ai_flags", "[addrinfo[[48]]]", "[addrinfo[ai_flags[4]][[44]]]"},
        {8, 16, "d_namlen", "[dirent[d_ino[4]][d_off[4]][d_reclen[2]][[286]]]",
         "[dirent[d_ino[4]][d_off[4]][d_reclen[2]][[6]][d_namlen[8]][[272]]]"},
        {8, 40, "ai_next", "[addrinfo[a[40]][[8]]]", "[addrinfo[a[40]][ai_next[8]]]"},
        {8, 24, "ai_canonname", "[addrinfo[f[16]][ai_addrlen[8]][[8]][ai_addr[8]][[8]]]",
         "[addrinfo[f[16]][ai_addrlen[8]][ai_canonname[8]][ai_addr[8]][[8]]]"},
        // An offset beyond the entry leaves it unchanged.
        {4, 60, "far", "[x[[48]]]", "[x[[48]]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(layscarv(c.width, c.offset, c.name, c.entry), c.result) << c.name;
}

TEST(Layout, CarvingIntoAFieldStops) {
    EXPECT_DEATH(layscarv(4, 0, "x", "[a[f[8]]]"), "k\\[m\\+1\\]=='\\['");
    // The field would end at 12 and the block ends at 8.
    EXPECT_DEATH(layscarv(8, 4, "x", "[a[[8]]]"), "l\\+n>=i\\+h");
}

// Every entry's widths add up to its size, and the text keeps the grammar:
// entries of named fields and unlabelled blocks, decimal widths.
TEST(Layout, WholeTextIsConsistent) {
    std::string text = laystext();
    ASSERT_EQ(text.front(), '[');
    ASSERT_EQ(text.back(), ']');
    std::regex entry(R"(\[([A-Za-z_]+)((?:\[[a-z_]*\[[0-9]+\]\])+)\])");
    std::regex piece(R"(\[([a-z_]*)\[([0-9]+)\]\])");
    // The iterators point into body, and later into pieces, so both are named strings that outlive
    // their loops.
    std::string body = text.substr(1, text.size() - 2);
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
        std::string pieces = (*it)[2];
        int64_t total = 0;
        for (auto p = std::sregex_iterator(pieces.begin(), pieces.end(), piece); p != std::sregex_iterator(); ++p)
            total += std::stoll((*p)[2]);
        // An entry whose name is not listed keeps the size 0 and fails as soon as its widths add
        // up to more.
        int64_t size = 0;
        std::string name = names.back();
        if (name == "DIR") size = layodirs;
        if (name == "addrinfo") size = sizeof(addrinfo);
        if (name == "dirent") size = sizeof(dirent);
        if (name == "fd_set") size = sizeof(fd_set);
        if (name == "size_t") size = 8;
        if (name == "socklen_t") size = 4;
        if (name == "time_t") size = 8;
        EXPECT_EQ(total, size) << name;
    }
    std::vector<std::string> order = {"DIR", "addrinfo", "dirent", "fd_set", "size_t", "socklen_t", "time_t"};
    EXPECT_EQ(names, order);
    // These three checks hold for glibc on Linux, where ai_addr comes before ai_canonname, fd_set
    // has 128 bytes and dirent has no d_namlen.
    EXPECT_NE(text.find("[ai_addr[8]][ai_canonname[8]]"), std::string::npos);
    EXPECT_NE(text.find("[fd_set[[128]]]"), std::string::npos);
    EXPECT_EQ(text.find("d_namlen"), std::string::npos);
}

TEST(Layout, StoredUnderUnderscoreReplacingAnyBody) {
    bothoath()["_"] = Term("mine");
    laysmake();
    EXPECT_EQ(bothoath()["_"].u(), laystext());
}

}  // namespace
