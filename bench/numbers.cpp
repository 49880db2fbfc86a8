// Times the conversions between number texts and bit strings, the work
// under every integer leaf a program reads or writes: a text of 100,000
// digits (and, for scale, longer ones) to its bit string and back, and a
// few decimal operations on operands of that size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/helpers.h"
#include "numbers/decimal.h"
#include "numbers/numbertext.h"

namespace {

using bench::random_text;
using bench::seconds_since;

bool round_trip(std::mt19937_64& g, size_t digits) {
    std::string text = "0" + random_text(g, digits);
    auto start = std::chrono::steady_clock::now();
    BigNatural bits = tensbits(text);
    double to_bits = seconds_since(start);
    start = std::chrono::steady_clock::now();
    std::string back = dgtsmake(bits);
    double to_text = seconds_since(start);
    bool same = back == text;
    std::printf("%8zu digits: text -> bits %.4f s, bits -> text %.4f s, total %.4f s%s\n", digits, to_bits, to_text,
                to_bits + to_text, same ? "" : "  MISMATCH");
    return same;
}

void decimal_ops(std::mt19937_64& g, size_t digits) {
    std::string a = random_text(g, digits), b = random_text(g, digits / 2);
    std::string da(a.rbegin(), a.rend()), db(b.rbegin(), b.rend());
    auto start = std::chrono::steady_clock::now();
    DecimalDigits p = dcmlmult(da, da);
    double mult = seconds_since(start);
    start = std::chrono::steady_clock::now();
    DecimalDigits q = dcmlover(da, db);
    double over = seconds_since(start);
    start = std::chrono::steady_clock::now();
    std::string s = dgtsplus(a, "0" + b);
    double plus = seconds_since(start);
    std::printf("%8zu digits: product %.4f s, quotient by %zu digits %.4f s, sum %.6f s\n", digits, mult, digits / 2,
                over, plus);
}

}  // namespace

int main(int argc, char** argv) {
    std::mt19937_64 g(1);
    bool ok = round_trip(g, 100000);
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) ok = round_trip(g, size_t(std::atol(argv[i]))) && ok;
    } else {
        ok = round_trip(g, 300000) && ok;
    }
    decimal_ops(g, 100000);
    return ok ? 0 : 1;
}
