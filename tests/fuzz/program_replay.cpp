// Replays the kept corpus of the whole-program fuzzer and the end-to-end
// program cases: every program file of the folders named on the command
// line (a file with no extension, or a .zv file) goes through
// wholeprog::check, in the order of the file paths. "program_replay K N folder..." replays only the
// files whose place in that order is K modulo N, so that N tests share the
// corpus. Prints each file that fails and exits 1 if any did.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/program_check.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: program_replay shard shards folder...\n");
        return 2;
    }
    size_t shard = std::strtoul(argv[1], nullptr, 10), shards = std::strtoul(argv[2], nullptr, 10);
    if (shards == 0 || shard >= shards) return 2;
    std::vector<fs::path> files;
    for (int i = 3; i < argc; ++i)
        for (const auto& entry : fs::directory_iterator(argv[i]))
            if (entry.is_regular_file() && (!entry.path().has_extension() || entry.path().extension() == ".zv"))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int failed = 0;
    size_t replayed = 0;
    for (size_t k = shard; k < files.size(); k += shards) {
        const fs::path& file = files[k];
        ++replayed;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string fault = wholeprog::check(text.str());
        if (!fault.empty()) {
            std::printf("%s: %s\n", file.string().c_str(), fault.c_str());
            ++failed;
        }
    }
    std::printf("%zu programs replayed, %d failed\n", replayed, failed);
    return failed || replayed == 0 ? 1 : 0;
}
