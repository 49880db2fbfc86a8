// Times the integer operations that programs run in their inner loops and on
// long numbers: ten million sums (and differences and comparisons) of small
// integers, 10000! by repeated products, 2^100000 as a power, and a
// 20,000-digit number divided by a 7-digit and by a 10,000-digit one.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "bench/helpers.h"
#include "numbers/arithmetic.h"

namespace {

using bench::random_text;
using bench::seconds_since;

constexpr long smallops = 10000000;

// Two-digit operands; the result feeds the next step so nothing is skipped.
void small_ops() {
    Term a("37"), b("45");
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < smallops; ++i) a = ntgrdash(ntgrplus(a, b), b);
    double t = seconds_since(start);
    std::printf("small: %ld plus + dash pairs %.3f s, %.1f ns per operation (result %s)\n", smallops, t,
                t * 1e9 / (2.0 * smallops), a.s());
    Term s("0"), one("1");
    start = std::chrono::steady_clock::now();
    for (long i = 0; i < smallops; ++i) s = ntgrplus(s, one);
    t = seconds_since(start);
    std::printf("small: %ld additions %.3f s, %.1f ns each (sum %s)\n", smallops, t, t * 1e9 / smallops, s.s());
    long count = 0;
    start = std::chrono::steady_clock::now();
    for (long i = 0; i < smallops; ++i) count += ntgrless(a, b);
    t = seconds_since(start);
    std::printf("small: %ld comparisons %.3f s, %.1f ns each (%ld true)\n", smallops, t, t * 1e9 / smallops, count);
}

void factorial() {
    auto start = std::chrono::steady_clock::now();
    Term f("1");
    for (int i = 2; i <= 10000; ++i) f = ntgrmult(f, Term(std::to_string(i)));
    double t = seconds_since(start);
    std::printf("10000! by products: %.3f s, %zu digits\n", t, f.ulen());
}

void power() {
    auto start = std::chrono::steady_clock::now();
    Term p = ntgrpowa(Term("2"), Term("100000"));
    double t = seconds_since(start);
    std::printf("2^100000 by powa: %.4f s, %zu digits\n", t, p.ulen());
}

void division(std::mt19937_64& g) {
    Term a(random_text(g, 20000));
    for (size_t digits : {size_t(7), size_t(10000)}) {
        Term b(random_text(g, digits));
        auto start = std::chrono::steady_clock::now();
        Term q = ntgrover(a, b);
        double tq = seconds_since(start);
        start = std::chrono::steady_clock::now();
        Term r = ntgrcent(a, b);
        double tr = seconds_since(start);
        std::printf("20000 digits / %zu digits: quotient %.5f s (%zu digits), remainder %.5f s\n", digits, tq, q.ulen(),
                    tr);
    }
}

}  // namespace

// With an argument ("small", "factorial", "power" or "division") only that
// part runs.
int main(int argc, char** argv) {
    std::string only = argc > 1 ? argv[1] : "";
    std::mt19937_64 g(1);
    if (only.empty() || only == "small") small_ops();
    if (only.empty() || only == "factorial") factorial();
    if (only.empty() || only == "power") power();
    if (only.empty() || only == "division") division(g);
    return 0;
}
