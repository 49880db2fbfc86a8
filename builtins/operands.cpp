#include "builtins/operands.h"

#include <cstdint>
#include <string_view>

#include "numbers/integers.h"
#include "numbers/numbertext.h"
#include "numbers/reals.h"
#include "term/graph/kinds.h"
#include "text/values/posts.h"

namespace {

// A dyad leaf is a number text with two or more markers; a dyad list is read
// by cells, where a broken cell reads as the undefined dyad.
bool dyadfine(const Term& t) {
    if (!t.o()) return true;
    return dgtsfull(std::string_view(nodetext(t.n), t.ulen()));
}

}  // namespace

char opndkind(Term t) {
    char kind = sematype(t);
    switch (kind) {
        case kindpost:
            return crclfine(t) ? kind : kindiron;
        case kindreal:
            return t.o() && t.ulen() == realsize ? kind : kindiron;
        case kindbits:
            return ntgrfull(t) ? kind : kindiron;
        case kinddyad:
            return dyadfine(t) ? kind : kindiron;
        default:
            return kind;
    }
}

Term opndfail() { return Term("Z"); }

// Every comparison answers one: the leaf is written in place.
Term opndbool(bool truth) {
    Node* x = nodeopen(1);
    nodetext(x)[0] = truth ? 'K' : 'H';
    return Term(x);
}

std::string_view opnddgts(const Term& t, std::string& held) {
    if (!t.o()) {
        held = ntgrdgts(t);
        return held;
    }
    if (t.t() == 'K') return "0";
    return std::string_view(nodetext(t.n), t.ulen());
}

bool opndlong(const Term& t, int64_t& n) {
    // A text of at most 18 bytes (a marker and 17 digits, or 18 digits)
    // lies below 10^18 in magnitude, well inside the range.
    constexpr size_t surelong = 18;
    n = ntgrlong(t);
    std::string held;
    std::string_view digits = opnddgts(t, held);
    if (digits.size() <= surelong || digits == dgtsfrom(n)) return true;
    n = ntgrsign(t) ? INT64_MAX : INT64_MIN;
    return false;
}

Term bindunit() { return Term("I"); }

Term bindaddr(const void* p) { return ntgrleaf(int64_t(reinterpret_cast<intptr_t>(p))); }

bool bindntgr(Term p) { return ntgrsane(p) && ntgrfull(p); }

bool bindntrl(Term p) { return ntrlsane(p) && ntrlfull(p); }
