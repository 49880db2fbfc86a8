#include "numbers/integers.h"

#include <cstring>
#include <string_view>

#include "numbers/numbertext.h"
#include "term/base/stops.h"
#include "text/bytes/digitbytes.h"

namespace {

using u128 = unsigned __int128;

// N has 65 bits that matter for a 64-bit reading: bit 0 (the sign bit of a
// text) and the 64 above it.
constexpr size_t wordbitsread = 65;

std::string_view leaftext(const Node* x) { return std::string_view(nodetext(x), nodesize(x)); }

// The second byte of a leaf, the end of the text counting as a NUL; never
// read past the allocation.
char second(const Node* x) { return nodesize(x) >= 1 ? nodetext(x)[1] : 0; }

bool digitbyte(char c) { return adgtsane(static_cast<unsigned char>(c)); }

// A well-formed cell ((J b) rest) with b beginning with K or H: its bit.
bool cellbit(const Node* x, bool& bit) {
    if (nodegetu(x)) return false;
    const Node* l = nodeleft(x);
    if (nodegetu(l) || nodefirst(nodeleft(l)) != 'J') return false;
    char b = nodefirst(noderght(l));
    if (b != 'K' && b != 'H') return false;
    bit = b == 'K';
    return true;
}

bool negcell(const Node* x) {
    if (nodegetu(x)) return false;
    const Node* l = nodeleft(x);
    return !nodegetu(l) && nodefirst(nodeleft(l)) == 'J' && nodefirst(noderght(l)) == 'K';
}

bool poscellhead(const Node* x) {
    if (nodegetu(x)) return false;
    const Node* l = nodeleft(x);
    return !nodegetu(l) && nodefirst(nodeleft(l)) == 'J' && nodefirst(noderght(l)) == 'H';
}

bool leafzero(const Node* x) { return nodefirst(x) == 'K' || leaftext(x) == "0"; }

// The bit string of a term that passed the shape test, "" when a cell or
// the tail goes wrong.
BitString readbits(const Node* x) {
    BitString acc = "\x01";
    bool bit;
    while (!nodegetu(x)) {
        if (!cellbit(x, bit)) return BitString();
        bitspush(acc, bit);
        x = noderght(x);
    }
    if (nodefirst(x) == 'K') return acc;
    BitString tail = dgtsbits(leaftext(x));
    if (tail.empty()) return BitString();
    return acc == "\x01" ? tail : bitscats(acc, tail);
}

// (N >> 1) mod 2^64 of any term: 0 when its bits cannot be read. Only the
// low 65 bits of N are kept while the whole list is checked.
uint64_t readword(const Node* x) {
    if (nodegetu(x)) return nodefirst(x) == 'K' ? 0 : dgtsword(leaftext(x));
    u128 acc = 0;
    size_t k = 0;
    bool bit;
    while (!nodegetu(x)) {
        if (!cellbit(x, bit)) return 0;
        if (bit && k < wordbitsread) acc |= u128(1) << k;
        ++k;
        x = noderght(x);
    }
    u128 tail = 1;
    if (nodefirst(x) != 'K') {
        std::string_view t = leaftext(x);
        if (!dgtsfull(t)) return 0;
        tail = u128(t[0] == '0') + 2 * u128(dgtsword(t));
    }
    if (k < wordbitsread) acc += tail << k;
    return uint64_t(acc >> 1);
}

}  // namespace

bool ntgrsane(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) {
        char c = nodefirst(x);
        if (c == 'K') return true;
        if (c == '0') return second(x) != '0';
        return digitbyte(c);
    }
    const Node* l = nodeleft(x);
    if (nodegetu(l) || nodefirst(nodeleft(l)) != 'J') return false;
    char b = nodefirst(noderght(l));
    if (b == 'H') return true;
    if (b != 'K') return false;
    const Node* rest = noderght(x);
    if (nodegetu(rest)) return nodefirst(rest) == 'K' || digitbyte(nodefirst(rest));
    return poscellhead(rest);
}

bool ntrlsane(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) {
        char c = nodefirst(x);
        if (c == 'K' || leaftext(x) == "0") return true;
        if (c == '0') return false;
        return digitbyte(c);
    }
    return poscellhead(x);
}

void ntgrseal(Term p) { SURE(ntgrsane(std::move(p)), "ntgrsane(p)"); }

void ntrlseal(Term p) { SURE(ntrlsane(std::move(p)), "ntrlsane(p)"); }

bool ntgrfull(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) {
        if (nodefirst(x) == 'K') return true;
        std::string_view t = leaftext(x);
        return dgtsfull(t) && !(t.size() >= 2 && t[0] == '0' && t[1] == '0');
    }
    bool b0 = false, b1 = false, bit;
    size_t k = 0;
    while (!nodegetu(x)) {
        if (!cellbit(x, bit)) return false;
        if (k == 0) b0 = bit;
        if (k == 1) b1 = bit;
        ++k;
        x = noderght(x);
    }
    std::string_view t = leaftext(x);
    if (nodefirst(x) != 'K' && !dgtsfull(t)) return false;
    // At most one low one bit in N: a marker, never two.
    if (!b0) return true;
    if (k >= 2) return !b1;
    return nodefirst(x) != 'K' && t[0] != '0';
}

bool ntrlfull(Term p) { return ntgrfull(p) && ntgrsign(p); }

bool ntgrsign(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) return !(nodesize(x) >= 2 && nodefirst(x) == '0' && second(x) != '0');
    return !negcell(x);
}

bool ntgrnill(Term p) { return nodegetu(p.n) && leafzero(p.n); }

bool ntrlnill(Term p) { return ntgrnill(std::move(p)); }

Term ntgrnorm(Term p) {
    const Node* x = p.n;
    if (nodegetu(x)) {
        if (nodefirst(x) != '0' || leaftext(x) == "0") return p;
        return Term(std::string(leaftext(x).substr(1)));
    }
    if (negcell(x)) return p.r();
    return p;
}

BitString ntgrbits(Term p) {
    ntgrseal(p);
    return readbits(p.n);
}

BitString listbits(Term p) { return readbits(p.n); }

std::string ntgrdgts(Term p) {
    ntgrseal(p);
    const Node* x = p.n;
    if (nodegetu(x)) return nodefirst(x) == 'K' ? std::string("0") : std::string(leaftext(x));
    return dgtsmake(readbits(x));
}

std::string ntrldgts(Term p) { return ntgrdgts(std::move(p)); }

DecimalDigits ntgrdcml(Term p) { return dgtsdcml(ntgrdgts(std::move(p))); }

uint64_t ntrlword(Term p) { return readword(p.n); }

// The magnitude's word, negated for a negative term; a negative leaf is read
// past its marker without making a new leaf.
int64_t ntgrword(Term p) {
    const Node* x = p.n;
    uint64_t w;
    bool neg = !ntgrsign(p);
    if (!neg) w = readword(x);
    else if (nodegetu(x)) w = dgtsword(leaftext(x).substr(1));
    else w = readword(noderght(x));
    return int64_t(neg ? uint64_t(0) - w : w);
}

int64_t ntgrlong(Term p) { return ntgrword(std::move(p)); }

int64_t ntgrconv(Term p) { return ntgrword(std::move(p)); }

void* ntgrpntr(Term p) { return reinterpret_cast<void*>(uintptr_t(uint64_t(ntgrword(std::move(p))))); }

uint64_t ntrllong(Term p) { return ntrlword(std::move(p)); }

void* ntrlpntr(Term p) { return reinterpret_cast<void*>(uintptr_t(ntrlword(std::move(p)))); }

Term ntgrleaf(int64_t x) { return Term(dgtsfrom(x)); }

Term ntrlleaf(uint64_t x) { return Term(std::to_string(x)); }
