#include "builtins/access.h"

#include <string>
#include <string_view>

#include "builtins/operands.h"
#include "numbers/bitlists.h"
#include "numbers/dyads.h"
#include "numbers/integers.h"
#include "numbers/reals.h"
#include "term/graph/kinds.h"
#include "term/graph/shapes.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

constexpr int64_t realbits = 64;

// The leaf's first byte, as the list tests read it: nothing for a pair.
bool begins(const Term& t, char c) { return t.o() && t.t() == c; }

// B of a list term ((V (X J)) B), or a null handle when x has another shape.
bool listbody(const Term& x, Term& body) {
    if (!x.p()) return false;
    Term head = x.q();
    if (!head.p() || !begins(head.q(), 'V')) return false;
    Term tag = head.r();
    if (!tag.p() || !begins(tag.q(), 'X') || !begins(tag.r(), 'J')) return false;
    body = x.r();
    return true;
}

// U applied to a part: ((V (X J)) part), of new leaves.
Term listwrap(Term part) { return selfcthr(Term("V"), selfctwo(Term("X"), Term("J")), std::move(part)); }

// The cell (J h) t of a list body that is not empty: h or t, or "Z".
Term listpart(const Term& body, bool right) {
    if (begins(body, 'K') || !body.p()) return opndfail();
    Term cell = body.q();
    if (!cell.p() || !begins(cell.q(), 'J')) return opndfail();
    return listwrap(right ? body.r() : cell.r());
}

Term lookpost(int64_t i, const Term& x) {
    int64_t n = crclsize(x);
    if (i >= n) return opndfail();
    if (i < 0) i += n;
    if (i < 0) return opndfail();
    return elemchar(crcllook(i, x));
}

Term lookreal(int64_t i, const Term& x) {
    if (i < 0) i += realbits;
    if (i < 0 || i >= realbits) return opndfail();
    return opndbool(realpeek(i, truereal(x)));
}

// No upper bound: the end marker reads as a set bit and every bit above it
// as a clear one.
Term lookbits(int64_t i, const Term& x) {
    BitString bits = ordsbits(x);
    if (bits.empty()) return opndfail();
    int64_t m = bitssize(bits);
    if (i < -m) return opndfail();
    if (i < 0) i += m;
    return opndbool(strnlook(i, bits));
}

Term lookdata(int64_t i, const Term& x) {
    int64_t n = shotspan(x);
    if (i < -n || i >= n) return opndfail();
    if (i < 0) i += n;
    return shotitem(i, x);
}

}  // namespace

bool elemindx(const Term& t) { return ntgrsane(t) && ntgrfull(t); }

Term elemchar(unsigned char c) {
    switch (c) {
        case '\n': return Term("[[p]]");
        case '[': return Term("[[q]]");
        case ']': return Term("[[r]]");
        default: return Term(std::string{'[', char(c), ']'});
    }
}

Term elemlook(Term app) {
    Term index = regsargu(app, 2, 1);
    if (!elemindx(index)) return opndfail();
    Term x = regsargu(app, 2, 2);
    char kind = opndkind(x);
    // An index beyond 64 bits reads as the nearer end of the range: out of
    // range for every container, a clear bit far above a number's marker.
    int64_t i;
    opndlong(index, i);
    switch (kind) {
        case kindpost: return lookpost(i, x);
        case kindreal: return lookreal(i, x);
        case kindbits:
        case kinddyad: return lookbits(i, x);
        case kindzits: return lookdata(i, x);
        default: return opndfail();
    }
}

Term elembuck(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    switch (opndkind(x)) {
        case kindpost: return crclknil(x) ? opndfail() : elemchar(crcllook(0, x));
        case kindreal: return opndbool(realsign(truereal(x)));
        case kindbits: return opndbool(ntgrsign(x));
        case kinddyad: return opndbool(dyadsnap(x));
        case kindzits: return shotleaf(x) ? opndfail() : shotleft(x);
        default: return opndfail();
    }
}

Term elemleaf(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    if (shotsane(x)) return opndbool(shotleaf(x));
    Term body;
    if (!listbody(x, body)) return opndfail();
    return opndbool(begins(body, 'K'));
}

Term elemleft(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    if (shotsane(x)) return shotleaf(x) ? opndfail() : shotleft(x);
    Term body;
    if (!listbody(x, body)) return opndfail();
    return listpart(body, false);
}

Term elemrght(Term app) {
    Term x = regsargu(std::move(app), 1, 1);
    if (shotsane(x)) return shotleaf(x) ? opndfail() : shotrght(x);
    Term body;
    if (!listbody(x, body)) return opndfail();
    return listpart(body, true);
}

void elemrows(BuiltinTable& table) {
    regsputs(table, "look", 2, elemlook);
    regsputs(table, "buck", 1, elembuck);
    regsputs(table, "leaf", 1, elemleaf);
    regsputs(table, "left", 1, elemleft);
    regsputs(table, "rght", 1, elemrght);
}
