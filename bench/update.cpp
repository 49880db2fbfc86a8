// Times programs that change a byte string one byte at a time: filling a
// string of n bytes with cork at every index, and shortening it with tail to
// nothing. The string is held by nothing but the step that changes it, so
// each step writes the leaf in place and the loop is linear in n; a step
// that copied would make it quadratic.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/helpers.h"
#include "load/definitions.h"
#include "load/prelude.h"
#include "load/run.h"
#include "numbers/integers.h"

namespace {

using bench::seconds_since;

// %n is the length. fill answers 7 when every byte has been written.
const char* const fill =
    "a\\same (fill 0 (mult (init [a]) %n)) (mult (init [b]) %n) 7 8,"
    "fill\\i\\s\\(i<%n) (fill(i+1, cork i [b] s)) s";
// shorten answers the number of steps, n.
const char* const shorten = "a\\drop (mult (init [a]) %n) 0,drop\\s\\n\\(rank s < 1) n (drop (tail s) (n+1))";

std::string program(const char* shape, long n) {
    std::string text(shape), number = std::to_string(n);
    for (size_t at; (at = text.find("%n")) != std::string::npos;) text.replace(at, 2, number);
    return text;
}

bool run(const char* label, const char* shape, long n, int64_t want) {
    loadinit();
    Error e = loadtext(0, program(shape, n));
    if (notesome(e)) {
        std::printf("%s: the program does not load\n", label);
        return false;
    }
    char name[] = "update";
    char* argv[] = {name, nullptr};
    auto start = std::chrono::steady_clock::now();
    e = loadmain(argv);
    double t = seconds_since(start);
    bool ok = !notesome(e) && ntgrlong(loadrslt()) == want;
    std::printf("%-8s %8ld bytes %8.3f s, %.2f us a step%s\n", label, n, t, t * 1e6 / double(n),
                ok ? "" : "  WRONG RESULT");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    long n = argc > 1 ? std::atol(argv[1]) : 100000;
    bool ok = true;
    for (long size : {n / 10, n}) {
        ok = run("fill", fill, size, 7) && ok;
        ok = run("shorten", shorten, size, size) && ok;
    }
    return ok ? 0 : 1;
}
