#include "builtins/compare.h"

#include <cstring>
#include <string>
#include <string_view>

#include "builtins/operands.h"
#include "numbers/arithmetic.h"
#include "numbers/dyads.h"
#include "numbers/integers.h"
#include "numbers/reals.h"
#include "term/graph/kinds.h"
#include "term/graph/tables.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

enum class Test { less, gteq, same, diff };

// Values of different kinds are ordered by their kinds alone.
constexpr const char* kindorder = "aeiou";

int kindrank(char kind) { return int(std::strchr(kindorder, kind) - kindorder); }

bool bitssame(const Term& a, const Term& b) {
    std::string x, y;
    return opnddgts(a, x) == opnddgts(b, y);
}

// Two dyads are equal when neither lies below the other.
bool dyadsame(const Term& a, const Term& b) { return !dyadless(a, b) && !dyadless(b, a); }

bool kindtest(Test test, char ka, char kb) {
    switch (test) {
        case Test::less: return kindrank(ka) < kindrank(kb);
        case Test::gteq: return kindrank(ka) > kindrank(kb);
        case Test::same: return false;
        case Test::diff: return true;
    }
    return false;
}

// The comparisons of IEEE-754 doubles: a NaN is neither less, nor greater
// or equal, nor the same as anything, and +0 is the same as -0.
bool ieeetest(Test test, double x, double y) {
    switch (test) {
        case Test::less: return x < y;
        case Test::gteq: return x >= y;
        case Test::same: return x == y;
        case Test::diff: return !(x == y);
    }
    return false;
}

// Two values of one kind, both readable as that kind.
bool sametest(Test test, char kind, const Term& a, const Term& b) {
    switch (kind) {
        case kindreal:
            return ieeetest(test, truereal(a), truereal(b));
        case kindbits:
            if (test == Test::less) return ntgrless(a, b);
            if (test == Test::gteq) return ntgrgteq(a, b);
            return bitssame(a, b) == (test == Test::same);
        case kinddyad:
            if (test == Test::less) return dyadless(a, b);
            if (test == Test::gteq) return dyadgteq(a, b);
            return dyadsame(a, b) == (test == Test::same);
        case kindpost:
            if (test == Test::less) return crclless(a, b);
            if (test == Test::gteq) return crclgteq(a, b);
            return (crclview(a) == crclview(b)) == (test == Test::same);
        default:
            if (test == Test::less) return shotless(a, b);
            if (test == Test::gteq) return shotgteq(a, b);
            return shotsame(a, b) == (test == Test::same);
    }
}

// Two short integer leaves compare natively, as the integers would: the
// answer's node, or null.
Node* compfast(Test test, Node* a, Node* b) {
    int64_t x, y;
    if (!ntgrword(a, x) || !ntgrword(b, y)) return nullptr;
    bool truth = false;
    switch (test) {
        case Test::less: truth = x < y; break;
        case Test::gteq: truth = x >= y; break;
        case Test::same: truth = x == y; break;
        case Test::diff: truth = x != y; break;
    }
    return opndbool(truth).give();
}

Node* pairless(Node* x, Node* y) { return compfast(Test::less, x, y); }
Node* pairgteq(Node* x, Node* y) { return compfast(Test::gteq, x, y); }
Node* pairsame(Node* x, Node* y) { return compfast(Test::same, x, y); }
Node* pairdiff(Node* x, Node* y) { return compfast(Test::diff, x, y); }

Term compwork(Term app, Test test) {
    if (Node* fast = compfast(test, noderght(nodeleft(app.n)), noderght(app.n))) return Term(fast, Term::Owned::take);
    Term a = regsargu(app, 2, 1), b = regsargu(app, 2, 2);
    char ka = opndkind(a), kb = opndkind(b);
    if (ka == kindiron || kb == kindiron) return opndfail();
    if (ka != kb) return opndbool(kindtest(test, ka, kb));
    return opndbool(sametest(test, ka, a, b));
}

// The type word of each kind letter; integers and dyads share one.
const char* typeword(char kind) {
    switch (kind) {
        case kindpost: return "[post]";
        case kindreal: return "[real]";
        case kindbits:
        case kinddyad: return "[bits]";
        case kindzits: return "[zits]";
        default: return "[iron]";
    }
}

}  // namespace

Term compless(Term app) { return compwork(std::move(app), Test::less); }
Term compgteq(Term app) { return compwork(std::move(app), Test::gteq); }
Term compsame(Term app) { return compwork(std::move(app), Test::same); }
Term compdiff(Term app) { return compwork(std::move(app), Test::diff); }

Term compraws(Term app) { return opndbool(regsargu(app, 2, 1) == regsargu(app, 2, 2)); }

Term compterm(Term app) { return ternnode(regsargu(std::move(app), 1, 1)); }

// The kind as sematype tells it: a malformed number is still named by its
// first bytes, since naming a kind reads nothing further.
Term comptype(Term app) { return ternnode(Term(typeword(sematype(regsargu(std::move(app), 1, 1))))); }

void comprows(BuiltinTable& table) {
    regspair(table, "less", compless, pairless);
    regspair(table, "gteq", compgteq, pairgteq);
    regspair(table, "same", compsame, pairsame);
    regspair(table, "diff", compdiff, pairdiff);
    regsputs(table, "raws", 2, compraws);
    regsputs(table, "tern", 1, compterm);
    regsputs(table, "type", 1, comptype);
}
