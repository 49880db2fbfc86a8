/*
 * The longest result, a sign and 19 digits, fits the buffer with its closing zero.
 */
#include "text/unlinked/printedintegers.h"

#include <cstdio>

namespace {

constexpr size_t dgtsroom = 98;

}  // namespace

std::string filedgts(int64_t x) {
    char buffer[dgtsroom];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(x));
    return buffer;
}
