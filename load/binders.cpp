#include "load/binders.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "load/namesets.h"
#include "load/printers.h"
#include "numbers/pairing.h"
#include "term/graph/shapes.h"
#include "text/bytes/names.h"

namespace {

constexpr char tickchar = '`';

bool tickhead(const Term& f) { return f.o() && f.t() == tickchar; }

// Rebuilds x bottom-up with an explicit stack. For each pair, kids(pair)
// says whether both children are rewritten (true) or only the argument
// (false); make(pair, children) builds its replacement from the rewritten
// children (the function part is then the original one).
template <typename Kids, typename Make>
Term termwalk(Term x, Kids kids, Make make) {
    struct Frame {
        Node* n;
        bool ready, both;
    };
    std::vector<Frame> work{{x.n, false, false}};
    std::vector<Term> done;
    while (!work.empty()) {
        Frame f = work.back();
        work.pop_back();
        Term t(f.n);
        if (t.o()) {
            done.push_back(std::move(t));
        } else if (!f.ready) {
            bool both = kids(t);
            work.push_back({f.n, true, both});
            work.push_back({noderght(f.n), false, false});
            if (both) work.push_back({nodeleft(f.n), false, false});
        } else {
            Term r = std::move(done.back());
            done.pop_back();
            Term l = t.q();
            if (f.both) {
                l = std::move(done.back());
                done.pop_back();
            }
            done.push_back(make(t, std::move(l), std::move(r)));
        }
    }
    return std::move(done.back());
}

// A binder leaf as the program's reader means it: a name written as an
// operator between brackets binds the bare operator, which is how its uses
// are written, so the binder and the uses of a pattern's pair agree.
Term barebind(Term leaf) {
    std::string text = leaf.u();
    std::string nude = namenude(text);
    return nude == text ? leaf : Term(nude);
}

Term unzpsome(Term x) {
    if (selfform(x) != 'i') return x;
    Term head = x.q();
    Term pattern = head.q().r();
    if (pattern.o()) return x;
    Term m = pattern.q(), n = pattern.r();
    if (m.p() || n.p() || !namesane(m.u()) || !namesane(n.u())) return x;
    Term bound = head.r(), body = x.r();
    Term pair(namenude(n.u()));
    Term first = barebind(m), second = barebind(n);
    Term inner = Term("{")(second, pair(Term("H")), body);
    Term middle = Term("{")(first, pair(Term("K")), inner);
    return Term("{")(second, bound, middle);
}

// Visits the leaves of x from left to right (function part first) and
// collects the texts that keep(leaf) accepts, the leftmost leaf for each.
template <typename Keep>
void leafscan(const Term& x, Keep keep, std::map<std::string, Term>& found) {
    std::vector<Node*> work{x.n};
    while (!work.empty()) {
        Term t(work.back());
        work.pop_back();
        if (t.p()) {
            work.push_back(noderght(t.n));
            work.push_back(nodeleft(t.n));
        } else if (keep(t)) {
            found.emplace(t.u(), t);
        }
    }
}

Term setsmake(std::map<std::string, Term>& found) {
    Term set = sortnone();
    for (auto it = found.rbegin(); it != found.rend(); ++it) set = sortstow(std::move(set), it->second);
    return set;
}

bool bindhead(const Term& s) { return s.o() && (s.t() == '{' || s.t() == '\\'); }

// The binder texts of x for which take(text) holds, each as a new leaf.
template <typename Take>
Term bindscan(const Term& x, Take take) {
    std::map<std::string, Term> found;
    std::vector<Node*> work{x.n};
    while (!work.empty()) {
        Term t(work.back());
        work.pop_back();
        if (t.o()) continue;
        Term s = t.q(), r = t.r();
        if (bindhead(s) && r.o()) {
            std::string text = r.u();
            if (take(text) && !found.count(text)) found.emplace(text, Term(text));
            continue;
        }
        work.push_back(r.n);
        work.push_back(s.n);
    }
    return setsmake(found);
}

}  // namespace

Term sematick(Term x) {
    return termwalk(
        std::move(x), [](const Term& t) { return !tickhead(t.q()); },
        [](const Term& t, Term l, Term r) {
            if (!tickhead(t.q())) return selfmate(std::move(l), std::move(r));
            Term source("[" + selfprnt(t.r()) + "]");
            return Term("V")(source, r);
        });
}

Term semaunzp(Term x) {
    return termwalk(
        std::move(x), [](const Term&) { return true; },
        [](const Term&, Term l, Term r) { return unzpsome(selfmate(std::move(l), std::move(r))); });
}

Term selfnams(Term x) {
    return bindscan(x, [](const std::string& text) { return !lowrlone(text); });
}

Term selfones(Term x) {
    return bindscan(x, [](const std::string& text) { return lowrlone(text); });
}

Term selfrefs(Term x) {
    std::map<std::string, Term> found;
    leafscan(
        x,
        [](const Term& leaf) {
            std::string text = leaf.u();
            if (!nudesane(text) || lowrlone(text)) return false;
            return !(text[0] == '{' || text[0] == '\\');
        },
        found);
    return setsmake(found);
}
