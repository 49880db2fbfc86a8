// The interpreter's entry point: start-up, the command line, and every exit
// status of the process.
#include <cstdio>

namespace {

constexpr const char* usagereport = "Error.\n Type: Usage\nUsage: zorv file arg0 arg1 arg2 ...\n\\/\n";

}  // namespace

int main(int argc, char** argv) {
    (void)argv;
    if (argc < 2) {
        std::fputs(usagereport, stderr);
        return 1;
    }
    return 0;
}
