/*
 * Gathers small independent helpers: fixed-width digit and byte extraction, a record of a text and
 * a number, a wrapping number band, integer codes and the header split. The functions keep no
 * state between calls. Within a group the later functions build on one core: the steps on troiturn
 * and troivalu, the header functions on snipsplit.
 */
#include "numbers/unlinked/smallnums.h"

#include <utility>

#include "term/base/stops.h"
#include "text/bytes/collation.h"

uint64_t uintnibl(uint64_t a, int64_t i) {
    if (i < 0 || i > 15) return 0;
    // Digit 0 is the highest of the sixteen: for a = 0x12, i = 14 shifts by 4 and gives 1, and i =
    // 15 gives 2.
    return (a >> (60 - 4 * i)) & 15;
}

std::string uintquad(int32_t v) {
    // The unsigned form makes the shifts plain for negative values: -2 gives the bytes FE FF FF
    // FF, lowest first.
    uint32_t u = uint32_t(v);
    std::string out(4, '\0');
    for (int k = 0; k < 4; ++k) out[size_t(k)] = char((u >> (8 * k)) & 0xFF);
    return out;
}

Tall tallmake(std::string text, int32_t number) { return Tall{std::move(text), number}; }

// The record's two comparisons, as the record has always been checked: no
// number passes both.
bool tallsane(const Tall& t) { return t.number >= 0 && t.number + int64_t(1) <= 0; }

namespace {

constexpr uint64_t teamfrom = 1000;
constexpr uint64_t teamband = 24;

}  // namespace

uint64_t teamwrap(uint64_t a) { return (a - (teamfrom - 1)) % teamband + teamfrom; }

uint64_t teamnext(uint64_t a, uint64_t b) {
    bool ahigh = a >= teamfrom, bhigh = b >= teamfrom;
    if (!ahigh && !bhigh) return (a > b ? a : b) + 1;
    // With both numbers in the band the second alone counts, whichever is larger: (1020, 1003)
    // gives 1004.
    if (ahigh && bhigh) return teamwrap(b);
    // Exactly one number is in the band here, and the larger is that one.
    return teamwrap(a > b ? a : b);
}

int64_t troiturn(int64_t z) {
    // Clamping comes first so that 2 * z + 3 fits: at troimost it is 2^63 - 1.
    if (z > troimost) z = troimost;
    if (z < -troimost) z = -troimost;
    return z >= 0 ? 2 * z + 3 : 2 - 2 * z;
}

int64_t troivalu(int64_t c) {
    __int128 w = c;
    // Odd codes decode upward from 3 and even ones downward from 4: 5 gives 1 and 6 gives -2.
    return int64_t(c % 2 == 0 ? (2 - w) / 2 : (w - 2) / 2);
}

int64_t troisucc(int64_t c) { return troiturn(troivalu(c) + 1); }

int64_t troisubt(int64_t c) { return troiturn(troivalu(c) - 1); }

bool troisane(std::string t) { return !t.empty() && t.back() != 0; }

void troiseal(std::string t) { SURE(troisane(std::move(t)), "troisane(t)"); }

namespace {

// The name's first index and end and the index of the backslash, or false.
bool snipsplit(const std::string& t, size_t& a, size_t& e, size_t& k) {
    auto at = [&](size_t i) -> unsigned char { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; };
    a = 0;
    while (at(a) == ' ') ++a;
    // A text whose first byte after the blanks is no name byte fails here, before e and k are set;
    // callers may use the indices only on true.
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

// A successful split has at least one name byte, so an empty name can only mean failure.
bool snipsome(std::string t) { return !snipname(std::move(t)).empty(); }
