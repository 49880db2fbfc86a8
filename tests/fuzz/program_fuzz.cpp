// libFuzzer entry for the whole interpreter: every input is loaded, checked
// and run as a program, within the step bound of the fuzzing build and with
// the table's machine rows left out; the properties of wholeprog::check must
// hold.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/program_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = wholeprog::check(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "program: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
