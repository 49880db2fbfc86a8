// Replays the kept corpus of the whole-program fuzzer: every file of the
// folders named on the command line goes through wholeprog::check, in the
// order of the file names. Prints each file that fails and exits 1 if any
// did.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/program_check.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
        for (const auto& entry : fs::directory_iterator(argv[i]))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int failed = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string fault = wholeprog::check(text.str());
        if (!fault.empty()) {
            std::printf("%s: %s\n", file.string().c_str(), fault.c_str());
            ++failed;
        }
    }
    std::printf("%zu programs replayed, %d failed\n", files.size(), failed);
    return failed ? 1 : (files.empty() ? 1 : 0);
}
