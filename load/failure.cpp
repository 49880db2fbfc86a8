#include "load/failure.h"

#include <cstdio>

#include "term/check.h"

void bothfail(std::string tag) {
    std::string line = "KOLMFAIL: " + tag + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    surefail("0", __FILE__, __LINE__, __func__);
}
