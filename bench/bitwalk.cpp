// Times a program that takes a number apart bit by bit: every step of the
// walk applies the number to an argument, which writes the text of the
// remaining bits as a new leaf, so the walk is quadratic in the number's
// length and its constant is the cost of one number unfolding per bit.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "load/definitions.h"
#include "load/prelude.h"
#include "load/run.h"
#include "numbers/integers.h"

namespace {

// The walk ends in K, zero, once the number's bits are spent; the second
// program rebuilds the number as a bit list from the bits it takes off.
const char* const walkonly = "a\\walk %s,walk\\n\\n K (t\\m\\walk m)";
const char* const rebuild = "a\\walk %s,walk\\n\\n K (t\\m\\J t (walk m))";

std::string randomdigits(size_t digits) {
    std::mt19937_64 g(digits);
    std::string t(digits, '0');
    t[0] = char('1' + g() % 9);
    for (size_t i = 1; i < digits; ++i) t[i] = char('0' + g() % 10);
    return t;
}

bool run(const char* label, const char* shape, const std::string& number, int64_t want) {
    std::string text(shape);
    text.replace(text.find("%s"), 2, number);
    loadinit();
    Error e = loadtext(0, text);
    if (notesome(e)) {
        std::printf("%s: the program does not load\n", label);
        return false;
    }
    char name[] = "bitwalk";
    char* argv[] = {name, nullptr};
    auto start = std::chrono::steady_clock::now();
    e = loadmain(argv);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bool ok = !notesome(e) && ntgrlong(loadrslt()) == want;
    std::printf("%-8s %7zu digits %8.3f s%s\n", label, number.size(), seconds, ok ? "" : "  WRONG RESULT");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    size_t digits = argc > 1 ? size_t(std::atol(argv[1])) : 32000;
    std::string number = randomdigits(digits);
    // The low 64 bits of the rebuilt number, as the bit list gives them.
    int64_t low = ntgrlong(Term(number));
    bool ok = run("walk", walkonly, number, 0);
    ok = run("rebuild", rebuild, number, low) && ok;
    ok = run("negative", rebuild, "0" + number, int64_t(0 - uint64_t(low))) && ok;
    return ok ? 0 : 1;
}
