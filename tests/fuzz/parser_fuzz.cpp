// libFuzzer entry for the front end: every input goes through the bracket
// and comma check, the normaliser and the parser, and the properties of
// frontend::check must hold.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/frontend_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = frontend::check(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "front end: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
