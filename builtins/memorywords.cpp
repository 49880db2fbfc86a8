#include "builtins/memorywords.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "builtins/operands.h"
#include "numbers/bitlists.h"
#include "numbers/integers.h"
#include "numbers/reals.h"
#include "term/graph/kinds.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

// A node leaked this often is pinned whatever else holds it: further leaks
// add nothing, so that no program can drive its count to the wrap-around
// stop however often it leaks one node. Half the count range leaves the
// handles of a running program all the room they need.
constexpr uint64_t rawmpins = nodecntmask / 2;

// A load word reads its address as a natural; any other argument cannot be
// an address the program holds, and answers Z, as the null address (the
// integer 0, a failure answer of malloc and getenv) does for every word.
template <typename W>
Term rawmload(Term app) {
    Term a = regsargu(app, 1, 1);
    if (!bindntrl(a) || !ntrlpntr(a)) return opndfail();
    W w;
    std::memcpy(&w, ntrlpntr(a), sizeof w);
    return ntgrleaf(int64_t(w));
}

// A store word writes the low bytes of the value's two's-complement word.
template <typename W>
Term rawmstor(Term app) {
    Term a = regsargu(app, 2, 1), v = regsargu(app, 2, 2);
    if (!bindntgr(a) || !bindntgr(v) || !ntgrpntr(a)) return opndfail();
    W w = W(uint64_t(ntgrlong(v)));
    std::memcpy(ntgrpntr(a), &w, sizeof w);
    return bindunit();
}

// The bytes copy writes for a value, by its kind: a byte string's bytes, a
// real's eight image bytes, a data value's flat text without its outer
// brackets, a number's text. False for a value with no bytes of its kind
// (kind w, or a leaf that only looks like one of the others).
bool rawmbyte(Term v, std::string& out) {
    switch (sematype(v)) {
        case kindpost:
            if (!crclfine(v)) return false;
            out = crclview(v);
            return true;
        case kindreal: {
            uint64_t w = trueword(v);
            out.assign(reinterpret_cast<const char*>(&w), sizeof w);
            return true;
        }
        case kindzits:
            out = shotbody(v);
            return true;
        case kindbits:
        case kinddyad:
            out = ordsdgts(v);
            return !out.empty();
        default:
            return false;
    }
}

Term rawmcopy(Term app) {
    Term v = regsargu(app, 2, 1), d = regsargu(app, 2, 2);
    if (!bindntgr(d)) return opndfail();
    std::string bytes;
    if (!rawmbyte(v, bytes)) return opndfail();
    if (bytes.empty()) return bindunit();
    if (!ntgrpntr(d)) return opndfail();
    std::memcpy(ntgrpntr(d), bytes.data(), bytes.size());
    return bindunit();
}

// Every leaked node stays listed here, so that a leak checker sees it held
// for good rather than lost.
std::unordered_set<const Node*>& rawmheld() {
    static auto* held = new std::unordered_set<const Node*>;
    return *held;
}

// The address is that of the node's header word; a leaf's text starts 8
// bytes further on.
Term rawmleak(Term app) {
    Term v = regsargu(app, 1, 1);
    if (nodecount(v.n) < rawmpins) nodeincr(v.n);
    rawmheld().insert(v.n);
    return bindaddr(v.n);
}

}  // namespace

void rawmrows(BuiltinTable& table) {
    regsputs(table, "gets", 1, rawmload<int32_t>);
    regsputs(table, "gett", 1, rawmload<uint16_t>);
    regsputs(table, "getu", 1, rawmload<uint32_t>);
    regsputs(table, "getv", 1, rawmload<int16_t>);
    regsputs(table, "getw", 1, rawmload<int64_t>);
    regsputs(table, "getx", 1, rawmload<uint8_t>);
    regsputs(table, "gety", 1, rawmload<int8_t>);
    regsputs(table, "getz", 1, rawmload<int64_t>);
    regsputs(table, "sett", 2, rawmstor<uint16_t>);
    regsputs(table, "setu", 2, rawmstor<uint32_t>);
    regsputs(table, "setw", 2, rawmstor<uint64_t>);
    regsputs(table, "setx", 2, rawmstor<uint8_t>);
    regsputs(table, "copy", 2, rawmcopy);
    regsputs(table, "leak", 1, rawmleak);
}
