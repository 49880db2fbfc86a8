// Replays the kept corpus of the whole-program fuzzer and the end-to-end
// program cases: every program file of the folders named on the command
// line (a file with no extension, or a .zv file) goes through
// wholeprog::judge, in the order of the file paths. "program_replay K N folder..." replays only the
// files whose place in that order is K modulo N, so that N tests share the
// corpus. A program that spends the step bound runs again within a far
// larger one while the time those long runs took stays under a bound.
// Prints each file that fails, how many programs were compared on what and
// why the others were not, and exits 1 if any failed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/program_check.h"

namespace fs = std::filesystem;

namespace {

// The bound of the second run of a program that spent the first: most of
// the programs of the corpus that end at all end within it, and one that
// never ends costs some twenty milliseconds on it.
constexpr int64_t longsteps = int64_t(1) << 19;
// The time in seconds that the long runs of one replay may take in all;
// a program that spends the first bound after that is skipped.
constexpr double longtime = 5;

}  // namespace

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
    size_t replayed = 0, byvalue = 0, byreport = 0, unrun = 0, spent = 0, late = 0, fenced = 0, lengthened = 0;
    std::chrono::duration<double> longspent{0};
    for (size_t k = shard; k < files.size(); k += shards) {
        const fs::path& file = files[k];
        ++replayed;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        wholeprog::Verdict verdict = wholeprog::judge(text.str(), wholeprog::fuelsteps);
        if (verdict.fault.empty() && verdict.basis == wholeprog::Basis::spent) {
            if (longspent.count() < longtime) {
                auto start = std::chrono::steady_clock::now();
                verdict = wholeprog::judge(text.str(), longsteps);
                longspent += std::chrono::steady_clock::now() - start;
                if (verdict.basis != wholeprog::Basis::spent) ++lengthened;
            } else {
                ++late;
            }
        }
        if (!verdict.fault.empty()) {
            std::printf("%s: %s\n", file.string().c_str(), verdict.fault.c_str());
            ++failed;
        }
        switch (verdict.basis) {
            case wholeprog::Basis::value: ++byvalue; break;
            case wholeprog::Basis::report: ++byreport; break;
            case wholeprog::Basis::unrun:
                ++byreport;
                ++unrun;
                break;
            case wholeprog::Basis::fenced: ++fenced; break;
            case wholeprog::Basis::spent: break;
        }
    }
    spent = replayed - byvalue - byreport - fenced - late;
#ifndef ZORV_PLAIN_STEPS
    std::printf("%zu programs, each run with the shortcuts and on plain steps and the runs compared, every run "
                "checked to leave no node live:\n",
                replayed);
    std::printf("  %zu compared by value (its graph and counts, and every definition's)\n", byvalue);
    std::printf("  %zu compared by report (the error record and report, and every definition's graph),\n"
                "    %zu of them stopped in loading or checking before any step\n",
                byreport, unrun);
#else
    std::printf("%zu programs, each run on plain steps alone (this build has no shortcuts, so nothing is compared), "
                "every run checked to leave no node live:\n",
                replayed);
    std::printf("  %zu ended in a value\n", byvalue);
    std::printf("  %zu ended in an error record, %zu of them in loading or checking before any step\n", byreport,
                unrun);
#endif
    std::printf("  (%zu of these ended only within %lld steps, past the first bound of %lld)\n", lengthened,
                (long long)longsteps, (long long)wholeprog::fuelsteps);
    std::printf("  %zu skipped: the checker stops them at a row taken out (one that touches the machine)\n", fenced);
    std::printf("  %zu skipped: still running after %lld steps\n", spent, (long long)longsteps);
    std::printf("  %zu skipped: still running after %lld steps once the long runs had taken %g s\n", late,
                (long long)wholeprog::fuelsteps, longtime);
    std::printf("%zu programs replayed, %d failed\n", replayed, failed);
    return failed || replayed == 0 ? 1 : 0;
}
