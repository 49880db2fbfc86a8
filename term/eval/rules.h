// Rule application: one reduction of a saturated, closed application, by
// the first rule that matches the head of its spine: a builtin, a let, a
// beta reduction, a value applied as a function, the store of a
// parameterless definition's value, or the expansion of a defined name.
// Parameterless definitions are computed once: their state in bike goes
// from absent to 0 (running) to 1 (final), and a definition needed again
// while it runs ends the evaluation with the cycle marker ")name". These
// are the rules alone, each taken as one step; what the step loop does
// faster stands in term/eval/shortcuts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "term/eval/rows.h"
#include "term/eval/state.h"
#include "term/eval/substitution.h"
#include "term/graph/annotate.h"
#include "term/graph/term.h"

// The next state after (k e), e being closed and of arity 0.
Term evalfire(Term state);
// The same step on a state held as its two parts, updated in place.
void evalrule(Kont& k, Term& e);

// The builtin rule on the application e of row's builtin to its count
// arguments args, which a handle each holds while the builtin runs: an
// argument that nothing else shares shows the builtin three references
// (the application, that handle and the builtin's own).
void rulecall(const BuiltinEntry* row, Term& e, Node* const* args, size_t count);
// The let rule on (({ x) y) body, args holding x, y and body: the one place
// that decides a let. A bound term that is done goes into the body at once;
// any other is evaluated first under the let's frame, and comes back to it
// as a beta redex. The step (term/eval/steps.h) and the shortcuts both come
// here.
inline void rulelets(Kont& k, Term& e, Node* const* args) {
    Node* y = args[1];
    if (nodedone(y)) {
        e = semasubs(Term(args[2]), Term(y), nodefirst(args[0]));
    } else {
        k.lets(Term(args[0]), Term(args[2]));
        e = Term(y);
    }
}
// The beta rule on ((\ x) body) a, args holding x, body and a.
void rulebeta(Term& e, Node* const* args);
// The defined-name rule on the definition h of name, with its arguments.
void rulename(Kont& k, Term& e, Node* h, const std::string& name, Node* const* args, size_t count);
// The row a head leaf's text names, if any.
const BuiltinEntry* rulerow(std::string_view text);
// The text of a head leaf as the tables are looked up by (the byte view of
// the handle); empty for data.
std::string_view ruletext(Node* head);

// The head of x's spine (left children down to a leaf or a data value) and
// its arguments, the right children met on the way, in application order;
// false, with the arguments unfinished, when there are more than room.
inline bool rulespine(Node* x, Node** args, size_t room, size_t& count, Node*& head) {
    count = 0;
    head = x;
    while (!nodevert(head)) {
        if (count == room) return false;
        args[count++] = noderght(head);
        head = nodeleft(head);
    }
    std::reverse(args, args + count);
    return true;
}

// Leading bytes of the evaluator's own markers.
constexpr char markstore = ']';
constexpr char markcycle = ')';
