/*
 * Fires one closed application of arity zero: evalrule flattens it into a head and arguments, and
 * the head picks the rule that replaces e. The argument pointers are borrowed from e, so a rule
 * must hold what it still needs before letting e go. A parameterless definition that is no value
 * yet takes two firings: one marks it running in bike, a later one stores its value in oath.
 */
#include "term/eval/rules.h"

#include <string>
#include <utility>

#include "term/eval/machine.h"
#include "term/eval/rows.h"
#include "term/eval/state.h"
#include "term/eval/substitution.h"
#include "term/eval/values.h"
#include "term/graph/annotate.h"
#include "term/graph/tables.h"
#include "text/bytes/names.h"

namespace {

void storeval(Term& e, Node* head, Node* value) {
    std::string name(ruletext(head).substr(1));
    Oath& oath = bothoath();
    Bike& bike = bothbike();
    auto iter = oath.find(name);
    auto bite = bike.find(name);
    // Only the evaluator's own marker, for a definition it is computing,
    // stores; a program-built leaf of the same shape is an atom.
    if (iter == oath.end() || bite == bike.end() || bite->second != 0 || !nodedone(value)) {
        e = valuatom();
        return;
    }
    Term v(value);
    // Stored bare, a lambda would look to rulename like a definition with parameters; the pair
    // around it keeps the name parameterless.
    if (nodeform(value) == formlamb) v = selfmate(kontvoid(), std::move(v));
    iter->second = v;
    bite->second = 1;
    mach.owners.erase(name);
    e = std::move(v);
}

// A parameterless definition of body h: its value when known, else the
// store marker that computes it once, else (needed again while it runs)
// the cycle marker with the continuation dropped.
void namevalue(Kont& k, Term& e, Node* h, const std::string& name) {
    nodetags(h);
    if (nodedone(h)) {
        e = Term(h);
        return;
    }
    Bike& bike = bothbike();
    auto bite = bike.find(name);
    if (bite == bike.end()) {
        // State 0 goes in before the body runs, so that meeting the name again inside it is
        // noticed. For name n, e becomes (]n h), which storeval handles once h is a value.
        bike.emplace(name, 0);
        mach.owners[name] = mach.depth;
        e = selfmate(Term(std::string(1, markstore) + name), Term(h));
        return;
    }
    if (bite->second == 1) {
        e = Term(h);
        return;
    }
    // A name being computed at a smaller depth is no cycle here: with its owner at depth 1, a need
    // at depth 2 gets the body, while one at depth 1 gets the marker.
    auto owner = mach.owners.find(name);
    if (owner != mach.owners.end() && owner->second < mach.depth) {
        e = Term(h);
        return;
    }
    k.clear();
    e = Term(std::string(1, markcycle) + name);
}

void namefire(Kont& k, Term& e, Node* head, Node* const* args, size_t count) {
    std::string name(ruletext(head));
    Oath& oath = bothoath();
    auto iter = name.empty() ? oath.end() : oath.find(name);
    if (iter == oath.end()) {
        // A leaf that is no name at all was given arity 1 as an atom (the
        // empty text among them, though the main expression is stored
        // under it).
        if (!nudesane(name)) {
            e = valuatom();
            return;
        }
        SURE(false, "iter!=oath.end()");
    }
    rulename(k, e, iter->second.n, name, args, count);
}

}  // namespace

// The view points into the leaf, so it is good only while something holds head.
std::string_view ruletext(Node* head) {
    if (!nodegetu(head)) return std::string_view();
    return std::string_view(nodetext(head), nodeulen(head));
}

const BuiltinEntry* rulerow(std::string_view text) {
    if (text.empty()) return nullptr;
    BuiltinTable& table = regstabl();
    auto row = table.find(text);
    return row == table.end() ? nullptr : &row->second;
}

void rulecall(const BuiltinEntry* row, Term& e, Node* const* args, size_t count) {
    for (size_t i = 0; i < count; ++i) nodeincr(args[i]);
    Term out = row->code(std::move(e));
    for (size_t i = 0; i < count; ++i) nodedecr(args[i]);
    e = std::move(out);
}

// Peels the leading lambdas, then substitutes from the last parameter back to the first. For
// \q\r(less q r) given 3 and 5, r goes first, giving (less q 5), then q, giving (less 3 5). When
// two parameters share a letter, the inner one's argument wins.
void rulename(Kont& k, Term& e, Node* h, const std::string& name, Node* const* args, size_t count) {
    char keys[argsmax];
    size_t nkeys = 0;
    while (nodeform(h) == formlamb) {
        SURE(nkeys < argsmax, "keys.begin()==keys.end()");
        keys[nkeys++] = nodefirst(noderght(nodeleft(h)));
        h = noderght(h);
    }
    if (nkeys == 0) return namevalue(k, e, h, name);
    Term body(h);
    size_t n = count;
    while (n > 0 && nkeys > 0) {
        body = semasubs(std::move(body), Term(args[n - 1]), keys[nkeys - 1]);
        --n;
        --nkeys;
    }
    // Parameters and arguments must run out together: two lambdas given one argument fail here.
    SURE(nkeys == 0 && n == 0, "keys.begin()==keys.end()");
    e = std::move(body);
}

void rulebeta(Term& e, Node* const* args) { e = semasubs(Term(args[1]), Term(args[2]), nodefirst(args[0])); }

void evalrule(Kont& k, Term& e) {
    Node* x = e.n;
    nodetags(x);
    SURE(nodescop(x) == 0, "shutsane(p)");
    SURE(nodearit(x) == 0, "selfarit(head)==0");
    Node* args[argsmax];
    size_t count;
    Node* head;
    SURE(rulespine(x, args, argsmax, count, head), "selfarit(head)==0");

    char c = nodefirst(head);
    if (nodegetu(head)) {
        // Builtins are looked up before definitions, so a builtin wins over a definition of the
        // same name.
        if (const BuiltinEntry* row = rulerow(ruletext(head))) return rulecall(row, e, args, count);
        if (nodewhole(head, '{')) return rulelets(k, e, args);
        if (nodewhole(head, '\\')) return rulebeta(e, args);
    }
    if ((c >= '0' && c <= '9') || nodevalu(head) || c == '(' || c == ' ') {
        SURE(count == 1, "selfarit(head)==0");
        e = valufire(Term(head), Term(args[0]));
        return;
    }
    if (c == markstore) {
        if (count != 1) {
            e = valuatom();
            return;
        }
        storeval(e, head, args[0]);
        return;
    }
    namefire(k, e, head, args, count);
}

Term evalfire(Term state) { return statstep(std::move(state), evalrule); }
