#include "term/unlinked/oldreducer.h"

#include <deque>
#include <string>
#include <vector>

#include "term/base/stops.h"
#include "term/eval/rows.h"
#include "term/eval/substitution.h"
#include "term/eval/values.h"
#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "term/graph/tables.h"

namespace {

// Heads whose arguments are taken as they stand.
bool keepsargs(const std::string& e) {
    for (const char* lazy : {"H", "K", "Z", "{", "\\", "!", "|", "&"})
        if (e == lazy) return true;
    return false;
}

// A defined name: each leading lambda of its body takes the argument in its
// own position, the last parameter first.
Term namefire(Term t, const std::string& name) {
    Oath& oath = bothoath();
    auto iter = oath.find(name);
    SURE(iter != oath.end(), "iter!=oath.end()");
    Term body = iter->second;
    std::deque<Term> args;
    std::string keys;
    while (selfform(body) == formlamb) {
        args.push_front(t.r());
        keys.push_back(body.q().r().t());
        t = t.q();
        body = body.r();
    }
    while (!args.empty()) {
        body = semasubs(std::move(body), std::move(args.back()), keys.back());
        args.pop_back();
        keys.pop_back();
    }
    SURE(keys.empty(), "keys.begin()==keys.end()");
    return body;
}

}  // namespace

bool shutmono(Term t) {
    shutseal(t);
    if (semavert(t)) return true;
    Term l = t.q();
    if (l.o()) return false;
    Term ll = l.q();
    if (ll.t() == '\\') return true;
    if (ll.o()) return false;
    return ll.q().t() == '{';
}

bool shutpair(Term t) { return !shutmono(std::move(t)); }

Term shutleft(Term t) {
    SURE(shutpair(t), "shutpair(p)");
    return t.q();
}

Term shutrght(Term t) {
    SURE(shutpair(t), "shutpair(p)");
    return t.r();
}

Term shutloop(Term) { bothfail("Fix the arit, goes from -52 to 11 now."); }

Term shutfull(Term t) {
    shutseal(t);
    while (!selfdone(t)) t = shutloop(std::move(t));
    return t;
}

// Down the left spine while a redex is inside, reducing each argument on the
// way, then the spine is rebuilt; the part below keeps its node.
Term shutlist(Term t) {
    std::vector<Term> rights;
    while (selfwork(t)) {
        rights.push_back(shutfull(shutrght(t)));
        t = shutleft(std::move(t));
    }
    for (size_t k = rights.size(); k-- > 0;) t = selfmate(std::move(t), std::move(rights[k]));
    return t;
}

Term shutfire(Term t) {
    shutseal(t);
    SURE(selfarit(t) == 0, "selfarit(shut)==0");
    Term head = t;
    while (!semavert(head)) head = head.q();
    std::string e = head.o() ? head.u() : std::string();
    if (!keepsargs(e)) t = shutlist(std::move(t));
    if (head.o()) {
        BuiltinTable& table = regstabl();
        auto row = table.find(e);
        if (row != table.end()) return row->second.code(std::move(t));
    }
    // Data and numbers unfold as they do in the evaluator.
    if (selfvalu(head) || (e[0] >= '0' && e[0] <= '9')) return valufire(head, t.r());
    if (e == "\\") return semasubs(t.q().r(), t.r(), t.q().q().r().t());
    if (e == "{") {
        Term bound = shutfull(t.q().r());
        return semasubs(t.r(), std::move(bound), t.q().q().r().t());
    }
    return namefire(std::move(t), e);
}
