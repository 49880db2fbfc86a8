/*
 * Splits a header in one scan from left to right, which the name, the rest and the test all share:
 * "ab \x" gives the name "ab" and the rest "x".
 */
#include "numbers/unlinked/definitionheaders.h"

#include <utility>

#include "text/bytes/collation.h"

namespace {

// The name's first index and end and the index of the backslash, or false.
bool snipsplit(const std::string& t, size_t& a, size_t& e, size_t& k) {
    // Reads 0 past the end, which matches no blank or newline, so the loops need no length test.
    auto at = [&](size_t i) -> unsigned char { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; };
    a = 0;
    while (at(a) == ' ') ++a;
    if (!alowsane(at(a))) return false;
    e = a;
    while (alowsane(at(e))) ++e;
    k = e;
    while (at(k) == ' ' || at(k) == '\n') ++k;
    return at(k) == '\\';
}

}  // namespace

std::string snipname(std::string t) {
    size_t a, e, k;
    return snipsplit(t, a, e, k) ? t.substr(a, e - a) : std::string();
}

std::string sniprest(std::string t) {
    size_t a, e, k;
    return snipsplit(t, a, e, k) ? t.substr(k + 1) : std::string();
}

bool snipsome(std::string t) { return !snipname(std::move(t)).empty(); }
