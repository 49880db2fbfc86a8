/*
 * Builds small source trees on disk and checks what layers::check reports for them, then does the
 * same on a copy of the real tree. The fixture gives each test a fresh root; a test writes its
 * files there, runs the check and compares the faults, module count or edges. Files must be
 * written before the check, which reads them from disk.
 */
#include "tests/layers/layers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Splits at any run of whitespace, so the build can pass a list of folders as one macro string.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A tree of its own under /tmp for each test, removed at the end.
class Layers : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/zorv-layers-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a check reads it.
        std::ofstream(root / path) << text;
    }
    // Ranks from the lowest: a/low 0, b 1, a/high 2, the top of the tree 3, a/unlinked 4. The
    // folder a itself has no rank.
    layers::Findings small() { return layers::check(root, {"a/low", "b", "a/high"}, {"a/unlinked"}); }
    fs::path root;
};

bool mentions(const layers::Findings& found, const std::string& text) {
    for (const std::string& fault : found.faults)
        if (fault.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(Layers, IncludesDownwardAndWithinALayerPass) {
    write("a/low/x.h", "#pragma once\n");
    write("a/low/x.cpp", "#include \"a/low/x.h\"\n#include <vector>\n");
    write("a/low/w.h", "#include \"a/low/x.h\"\n");
    write("b/y.cpp", "#include \"a/low/x.h\"\n");
    write("a/high/z.cpp", "#include \"b/y.h\"\n#include \"a/low/w.h\"\n");
    write("b/y.h", "");
    write("main.cpp", "#include \"a/high/z.h\"\n");
    write("a/high/z.h", "");
    write("a/unlinked/u.cpp", "#include \"a/high/z.h\"\n");
    layers::Findings found = small();
    EXPECT_TRUE(found.faults.empty()) << found.faults.front();
    // Eight files but six modules: x.h with x.cpp, and likewise the pairs y and z, count once
    // each.
    EXPECT_EQ(found.modules, 6u);
    // The inner parentheses keep the preprocessor from splitting the braces at their comma.
    EXPECT_EQ((found.edges[{"b", "a/low"}]), 1u);
    EXPECT_EQ((found.edges[{"the top of the tree", "a/high"}]), 1u);
}

TEST_F(Layers, EachFaultIsNamed) {
    struct Case {
        const char* what;
        const char* path;
        const char* text;
        // Matched as a substring, so a case may leave out the file and line prefix.
        const char* fault;
    } cases[] = {
        {"an include that points up", "a/low/x.cpp", "#include \"b/y.h\"\n",
         "a/low/x.cpp:1: includes b/y.h: b is above a/low"},
        {"the entry point included", "a/high/z.cpp", "\n#include \"main.h\"\n",
         "a/high/z.cpp:2: includes main.h: the top of the tree is above a/high"},
        {"an unlinked module included", "main.cpp", "#include \"a/unlinked/u.h\"\n",
         "main.cpp:1: includes a/unlinked/u.h: a/unlinked is above the top of the tree"},
        {"a source in no layer", "a/x.cpp", "", "a/x.cpp: its folder a is no layer"},
        {"an include of no file", "b/y.cpp", "#include \"b/none.h\"\n", "includes b/none.h, which is no file"},
        {"an include outside the layers", "b/y.cpp", "#include \"tests/t.h\"\n",
         "includes tests/t.h, which is in no layer"},
    };
    for (const Case& c : cases) {
        // Removes the root as well; write creates it again with the parent folders.
        fs::remove_all(root);
        write("b/y.h", "");
        write("main.h", "");
        write("a/unlinked/u.h", "");
        // Has to exist: a missing target is reported as no file before its layer is looked up.
        write("tests/t.h", "");
        write(c.path, c.text);
        layers::Findings found = small();
        EXPECT_TRUE(mentions(found, c.fault)) << c.what << ": " << (found.faults.empty() ? "" : found.faults[0]);
    }
}

// No single file includes itself in a circle here; the cycle appears because q.h and q.cpp are one
// module, giving p to q and q to p.
TEST_F(Layers, ACycleWithinALayerIsAFault) {
    write("b/p.h", "#include \"b/q.h\"\n");
    write("b/q.h", "");
    write("b/q.cpp", "#include \"b/q.h\"\n#include \"b/p.h\"\n");
    layers::Findings found = small();
    ASSERT_EQ(found.faults.size(), 1u);
    EXPECT_EQ(found.faults[0], "include cycle: b/p b/q");
}

// The tree itself, with one include planted that points up from the node
// store to the runner of programs: the check that the test run makes on the
// tree names it.
TEST_F(Layers, APlantedUpwardIncludeInTheTreeFails) {
    fs::path source = ZORV_SOURCE_DIR;
    std::vector<std::string> order = words(ZORV_LAYER_ORDER), unlinked = words(ZORV_LAYER_UNLINKED);
    for (const auto& entry : fs::directory_iterator(source)) {
        std::string name = entry.path().filename().string();
        bool top = entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h");
        bool layered = false;
        for (const std::string& folder : order) layered = layered || folder.substr(0, folder.find('/')) == name;
        if (top || (entry.is_directory() && layered)) fs::copy(entry.path(), root / name, fs::copy_options::recursive);
    }
    // The copy must pass first, so that the single fault counted below can only come from the
    // planted line.
    EXPECT_TRUE(layers::check(root, order, unlinked).faults.empty());
    std::ofstream(root / "term/graph/node.cpp", std::ios::app) << "#include \"load/run.h\"\n";
    layers::Findings found = layers::check(root, order, unlinked);
    // Exactly one, since an include that points up is left out of the cycle graph and cannot add a
    // cycle fault too.
    ASSERT_EQ(found.faults.size(), 1u);
    EXPECT_NE(found.faults[0].find("term/graph/node.cpp:"), std::string::npos) << found.faults[0];
    EXPECT_NE(found.faults[0].find("includes load/run.h: load is above term/graph"), std::string::npos)
        << found.faults[0];
}

}  // namespace
