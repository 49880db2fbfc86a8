// Times the operator rows as the evaluator calls them: ten million calls of
// plus and of less on small integers through the builtin table (an
// application built, the row called, its result read), against the bare
// integer sums underneath, so the cost of the kind checks shows.
#include <chrono>
#include <cstdio>

#include "bench/helpers.h"
#include "builtins/table.h"
#include "load/rows.h"
#include "numbers/arithmetic.h"

namespace {

using bench::seconds_since;

constexpr long calls = 10000000;

void rowcalls() {
    loadhook();
    BuiltinTable& table = regstabl();
    BuiltinFn plus = table.at("plus").code, less = table.at("less").code;
    Term name("plus"), lessname("less"), one("1");
    Term s("0");
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i) s = plus(name(s, one));
    double t = seconds_since(start);
    std::printf("plus row: %ld calls %.3f s, %.1f ns each (sum %s)\n", calls, t, t * 1e9 / calls, s.s());
    Term b("45");
    long count = 0;
    start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i) count += less(lessname(one, b)).t() == 'K';
    t = seconds_since(start);
    std::printf("less row: %ld calls %.3f s, %.1f ns each (%ld true)\n", calls, t, t * 1e9 / calls, count);
    Term z("0");
    start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i) z = ntgrplus(z, one);
    t = seconds_since(start);
    std::printf("bare sums: %ld %.3f s, %.1f ns each (sum %s)\n", calls, t, t * 1e9 / calls, z.s());
}

}  // namespace

int main() {
    rowcalls();
    return 0;
}
