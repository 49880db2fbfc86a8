// What the benchmark programs share: a clock reading in seconds and random
// decimal texts without leading zeros, from a seeded generator so that
// every run times the same work.
#pragma once

#include <chrono>
#include <random>
#include <string>

namespace bench {

inline double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline std::string random_text(std::mt19937_64& g, size_t digits) {
    std::string t(digits, '0');
    t[0] = char('1' + g() % 9);
    for (size_t i = 1; i < digits; ++i) t[i] = char('0' + g() % 10);
    return t;
}

}  // namespace bench
