/*
 * Writes SURE's failure report to stderr, then aborts.
 */
#include "term/check.h"

#include <cstdio>
#include <cstdlib>

void surefail(const char* text, const char* file, int line, const char* func) {
    // abort may discard buffered output, so it goes out first.
    std::fflush(stdout);
    std::fprintf(stderr, "zorv: %s:%d: %s: Assertion `%s' failed.\n", file, line, func, text);
    std::fflush(stderr);
    std::abort();
}
