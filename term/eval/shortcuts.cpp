#include "term/eval/shortcuts.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "term/eval/machine.h"
#include "term/eval/replay.h"
#include "term/eval/rows.h"
#include "term/eval/rules.h"
#include "term/eval/state.h"
#include "term/eval/steps.h"
#include "term/graph/annotate.h"
#include "term/graph/tables.h"

// The shortcuts by the situation each one meets: e is the expression, and
// the frames are those on top of the continuation. Before each plain step
// the loop asks fastturn, which asks the one that fits.
//   fastfire   e a saturated application of arity zero that fires now:
//              its head's rule, through the head's memo
//   betatwin   e a beta redex whose body is a lambda, a value waiting in
//              the argument frame on top: both letters go in at once
//   fastpick   e a lazy head whose definition picks an argument, all its
//              arguments waiting in argument frames: the one it picks
//   fasttake   e a head waiting for its second operand, that operand in
//              the argument frame on top: the builtin's answer
//   fastcall   e a value, a function frame on top whose term fires when
//              given e (and the values waiting in the argument frames
//              under it): what it fires to, no application built
//   fastnext   the same, but the argument frame under the function frame
//              holds no value: that argument goes under a function frame
//   fastargs   e an application whose function part is done and whose
//              argument answers its two values: the frame and the answer
//   fastpass   e a value meeting the frame on top: fastpick, fasttake or
//              T's rule for an argument frame, fastcall for a function one
// and their helpers: headmemo and headfind find a head leaf's memo (the
// first from the leaf's memo word, the second by its text), memoshort and
// headshort the builtin answer a head gives two values, pickmemo and
// pickdone a picking head's memo and its pick, bodyvalues and bodyplay a
// definition's body replayed with its arguments, its spine left in frames.

namespace {

// Texts longer than this, and the texts of values and markers, are never
// memoised: they name nothing defined, and a walk over a number makes a new
// leaf at every step.
constexpr size_t memolongest = 64;
// Past this many texts the memos start over, so that a program making ever
// new names cannot grow them without bound.
constexpr size_t memomost = size_t(1) << 16;

bool memoable(std::string_view text) {
    if (text.empty() || text.size() > memolongest) return false;
    char c = text[0];
    return !((c >= '0' && c <= '9') || c == '(' || c == ' ' || c == '[' || c == markstore || c == markcycle);
}

// Names are a few bytes long: a plain loop beats a call to memcmp.
inline bool sametext(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

const BuiltinEntry* rowfind(std::string_view text) {
    if (text.empty() || !mach.memos.rowfirst[static_cast<unsigned char>(text[0])]) return nullptr;
    return rulerow(text);
}

// A body that applies a closed leaf to the parameters in their order, each
// once, as the operators apply their builtins (\q\r\less q r): the
// substitutions would rebuild its spine with the arguments in their places.
bool namewrap(Node* h, const char* keys, size_t nkeys) {
    uint64_t mask = 0;
    Node* x = h;
    for (size_t i = nkeys; i-- > 0;) {
        char c = keys[i];
        if (c < 'a' || c > 'z') return false;
        uint64_t bit = uint64_t(1) << (c - 'a');
        if (mask & bit) return false;
        mask |= bit;
        if (nodegetu(x) || !nodewhole(noderght(x), c)) return false;
        x = nodeleft(x);
    }
    if (!nodegetu(x)) return false;
    nodetags(x);
    return (nodescop(x) & mask) == 0;
}

// What the rules read of a definition with parameters, read once: its
// body never changes while a run is open (the table is held).
void memoshape(HeadMemo& memo) {
    Node* h = memo.definition->n;
    size_t nkeys = 0;
    while (nodeform(h) == formlamb) {
        if (nkeys == argsmax) return;  // the plain rule stops on it
        memo.keys[nkeys++] = nodefirst(noderght(nodeleft(h)));
        h = noderght(h);
    }
    if (nkeys == 0) return;
    memo.nkeys = uint8_t(nkeys);
    memo.body = h;
    nodetags(h);
    uint64_t want = 0;
    bool letters = true;
    for (size_t i = 0; i < nkeys; ++i) {
        char c = memo.keys[i];
        if (c < 'a' || c > 'z') letters = false;
        else want |= uint64_t(1) << (c - 'a');
    }
    if (!letters) return;
    memo.want = want;
    if (namewrap(h, memo.keys, nkeys)) {
        memo.wrap = true;
        Node* x = h;
        for (size_t i = 0; i < nkeys; ++i) x = nodeleft(x);
        memo.wraphead = x;
        memo.wraprow = rowfind(ruletext(x));
        if (memo.wraprow && memo.wraprow->pair && nkeys == 2 && nodegeta(x) == 2 && !nodework(x))
            memo.answer = memo.wraprow->pair;
    } else {
        semaplan(h, want, memo.plan);
    }
    // A leaf body is left as it is by the substitutions, the last parameter
    // first, unless it is the variable of a parameter: then it is that
    // parameter's value, the last one of its letter.
    if (nodegetu(h)) {
        uint64_t mask = nodescop(h);
        size_t pick = argsmax;
        for (size_t i = 0; i < nkeys; ++i)
            if ((mask >> (memo.keys[i] - 'a')) & 1) pick = i;
        memo.pickat = uint8_t(pick);
        memo.picks = true;
    }
}

void memofill(HeadMemo& memo) {
    const std::string& text = memo.text;
    if ((memo.row = rowfind(text))) {
        memo.kind = HeadKind::row;
        memo.answer = memo.row->pair;
        return;
    }
    if (text == "{") {
        memo.kind = HeadKind::let;
        return;
    }
    if (text == "\\") {
        memo.kind = HeadKind::beta;
        return;
    }
    Oath& oath = bothoath();
    auto iter = oath.find(text);
    if (iter == oath.end()) return;
    memo.kind = HeadKind::name;
    memo.definition = &iter->second;
    memoshape(memo);
}

// The memo of a head leaf, made on first need (make) or only found; null
// for a text that is not memoised, or not yet when it is not made. Making
// a memo may move the others (or start them over), so no memo is held
// across a lookup that makes one.
HeadMemo* headfind(Node* head, bool make);

inline HeadMemo* headmemo(Node* head, bool make = true) {
    HeadMemos& all = mach.memos;
    uint64_t memo = nodememo(head);
    uint32_t index = uint32_t(memo);
    if (uint32_t(memo >> 32) == all.stamp && index != 0 && index <= all.count) {
        HeadMemo& known = all.memos[index - 1];
        // A memo's text holds no NUL, so a leaf of its size and bytes reads
        // as that text.
        size_t size = nodesize(head);
#ifndef ZORV_PLAIN_ALLOC
        if (known.textmask != 0 && size == known.text.size())
            return (nodeshortword(head) & known.textmask) == known.textword ? &known : headfind(head, make);
#endif
        if (size == known.text.size()) {
            const char* a = known.text.data();
            const char* b = nodetext(head);
            size_t i = 0;
            while (i < size && a[i] == b[i]) ++i;
            if (i == size) return &known;
        }
        if (sametext(known.text, ruletext(head))) return &known;
    }
    return headfind(head, make);
}

HeadMemo* headfind(Node* head, bool make) {
    HeadMemos& all = mach.memos;
    // A new leaf of one byte whose text has a memo already (a truth value
    // just answered): only memoable texts have one.
    if (nodesize(head) == 1) {
        uint32_t known = all.bytes[static_cast<unsigned char>(nodetext(head)[0])];
        if (known != 0) {
            nodememo(head) = (uint64_t(all.stamp) << 32) | uint64_t(known);
            return &all.memos[known - 1];
        }
    }
    std::string_view text = ruletext(head);
    if (!memoable(text)) return nullptr;
    uint32_t* slot = nullptr;
    if (text.size() == 1) {
        slot = &all.bytes[static_cast<unsigned char>(text[0])];
    } else {
        auto found = all.texts.find(std::string(text));
        if (found != all.texts.end()) slot = &found->second;
    }
    if (!slot || *slot == 0) {
        if (!make) return nullptr;
        // Starting over drops every memo at once.
        if (all.memos.size() >= memomost) {
            all.fresh();
            return headmemo(head);
        }
        all.memos.emplace_back();
        HeadMemo& made = all.memos.back();
        made.text = std::string(text);
        memofill(made);
        all.count = uint32_t(all.memos.size());
#ifndef ZORV_PLAIN_ALLOC
        if (text.size() <= nodeshort) {
            unsigned char bytes[8] = {}, mask[8] = {};
            std::memcpy(bytes, text.data(), text.size());
            std::memset(mask, 0xFF, text.size());
            std::memcpy(&made.textword, bytes, 8);
            std::memcpy(&made.textmask, mask, 8);
        }
#endif
        if (!slot) slot = &all.texts[made.text];
        *slot = uint32_t(all.memos.size());
    }
    nodememo(head) = (uint64_t(all.stamp) << 32) | uint64_t(*slot);
    return &all.memos[*slot - 1];
}

// The one place that decides whether a head answers two values through its
// builtin's shortcut: the shortcut of the head leaf f, whose memo is memo,
// when the application of f to two values has arity zero and would fire at
// once (by the builtin's rule, or by the wrapper's expansion and then its
// builtin's rule) to what the shortcut answers; null otherwise.
inline BuiltinPair memoshort(Node* f, const HeadMemo* memo) {
    return memo && nodegeta(f) == 2 && !nodework(f) ? memo->answer : nullptr;
}
inline BuiltinPair headshort(Node* f) { return nodegetu(f) ? memoshort(f, headmemo(f)) : nullptr; }

// The answer of the frame term h, a pair (f a) waiting for its second
// operand, to the value b; null when h is no such pair or f has none. The
// application ((f a) b) has arity zero and is no redex, so its next step
// would fire it and take this answer.
inline Node* pairanswer(Node* h, Node* b) {
    if (nodegetu(h) || nodevalu(h)) return nullptr;
    BuiltinPair pair = headshort(nodeleft(h));
    return pair ? pair(noderght(h), b) : nullptr;
}

// The values of a definition's parameters by letter, for its arguments in
// order, when one pass of substitution puts them all in as one pass for
// each would (a single one always does).
[[gnu::always_inline]] inline bool bodyvalues(const HeadMemo* memo, Node* const* args, Node** values) {
    size_t nkeys = memo->nkeys;
    if (memo->want == 0) return false;
    for (size_t i = 0; i < nkeys; ++i) {
        if (nkeys > 1 && !semasafe(args[i])) return false;
        values[memo->keys[i] - 'a'] = args[i];
    }
    return true;
}

// A picking head leaf, whose definition's body is one of its parameters or
// a closed leaf: its memo, null for any other term (and, unless make, for a
// head whose memo is not made yet).
[[gnu::always_inline]] inline HeadMemo* pickmemo(Node* head, bool make = true) {
    if (!nodegetu(head) || !curtbyte[static_cast<unsigned char>(nodetext(head)[0])]) return nullptr;
    int64_t n = nodegeta(head);
    if (n < 1 || n >= int64_t(argsmax)) return nullptr;
    HeadMemo* memo = headmemo(head, make);
    if (!memo || !memo->picks || memo->nkeys != n) return nullptr;
    return memo;
}

// The picking head e takes its arguments, in order and each with a
// reference: e becomes what it picks, and the others are let go.
[[gnu::always_inline]] inline void pickdone(const HeadMemo* memo, Term& e, Node** args) {
    size_t pick = memo->pickat;
    if (pick == argsmax) e = Term(memo->body);
    else e = Term(args[pick], Term::Owned::take);
    for (size_t i = 0; i < memo->nkeys; ++i)
        if (i != pick) nodedecr(args[i]);
}

// The body of a memo's definition with its parameters' values in place, as
// its recorded substitution gives it. The pairs of its spine that the
// loop's next steps would take apart are not made: their right parts go to
// argument frames at once, and a head at the spine's start that answers
// its two operands is answered. An answer that picks from the arguments
// the loop would take next picks now (see fastpick).
[[gnu::always_inline]] inline void bodyplay(Kont& k, Term& e, HeadMemo* memo, Node** values) {
    const SemaPlan& plan = memo->plan;
    if (!semaparts(plan, values)) {
        e = semaplay(memo->plan, values);
        return;
    }
    Node* head = semahead(plan, values, headshort(plan.headop));
    nodetags(head);
    size_t split = plan.split;
    // memo is held: a head that has no memo yet picks later, in the loop.
    HeadMemo* pick = mach.memos.swap && nodedone(head) ? pickmemo(head, false) : nullptr;
    size_t n = pick && pick->nkeys <= split ? pick->nkeys : 0;
    for (size_t i = split; i > n; --i) k.argu(semapart(plan, values, i));
    // The values belong to e until it is replaced, so every part is made
    // first. The parts the head does not pick are never made: made, they
    // would be let go at once.
    if (n) {
        size_t at = pick->pickat;
        Node* picked = at == argsmax ? pick->body : nullptr;
        if (picked) nodeincr(picked);
        else picked = semapart(plan, values, at + 1);
        nodedecr(head);
        head = picked;
    }
    e = Term(head, Term::Owned::take);
}

// A beta step (((\ x) B) a) whose B is a lambda ((\ y) C), with an argument
// b waiting on top that is a value: the lambda B becomes would take b and
// fire in the next steps, so both go into C in one pass, when that gives
// what the two passes give.
bool betatwin(Kont& k, Term& e, Node* const* args) {
    Node* body = args[1];
    // The lambda must be a value of arity 1, as it is under the prelude's \.
    // Only a native frame can be read in place.
    if (!mach.memos.swap || nodeform(body) != formlamb || nodegeta(body) != 1 || k.depth() == 0 || !k.argf())
        return false;
    Node* b = k.argpeek();
    nodetags(b);
    if (nodework(b) || nodearit(b) < 1) return false;
    char x = nodefirst(args[0]), y = nodefirst(noderght(nodeleft(body)));
    if (x < 'a' || x > 'z' || y < 'a' || y > 'z' || !semasafe(args[2]) || !semasafe(b)) return false;
    // The lambda's own letter hides x inside it.
    Node* values[26];
    values[x - 'a'] = args[2];
    values[y - 'a'] = b;
    uint64_t keys = (uint64_t(1) << (x - 'a')) | (uint64_t(1) << (y - 'a'));
    Node* taken = k.argpop();
    e = semamany(Term(noderght(body)), values, keys);
    nodedecr(taken);
    return true;
}

// A saturated application of arity zero that the plain rules would fire
// now: the rule through what its head's memo knows.
bool fastfire(Kont& k, Term& e) {
    Node* args[argsmax];
    size_t count;
    Node* head;
    if (!rulespine(e.n, args, argsmax, count, head) || !nodegetu(head)) return false;
    HeadMemo* memo = headmemo(head);
    if (!memo) return false;
    if (count == 2) {
        if (BuiltinPair pair = memoshort(head, memo)) {
            if (Node* out = pair(args[0], args[1])) {
                e = Term(out, Term::Owned::take);
                return true;
            }
        }
    }
    switch (memo->kind) {
        case HeadKind::row: rulecall(memo->row, e, args, count); return true;
        case HeadKind::let: rulelets(k, e, args); return true;
        case HeadKind::beta:
            if (!betatwin(k, e, args)) rulebeta(e, args);
            return true;
        case HeadKind::name: break;
        default: return false;
    }
    if (memo->nkeys == 0) {
        // A parameterless definition whose value is known is taken as it is.
        Node* h = memo->definition->n;
        nodetags(h);
        if (nodedone(h) && nodeform(h) != formlamb) e = Term(h);
        else rulename(k, e, h, memo->text, args, count);
        return true;
    }
    if (count != memo->nkeys) {
        rulename(k, e, memo->definition->n, memo->text, args, count);
        return true;
    }
    if (memo->wrap) {
        // The spine rebuilt from its head, as the substitutions build it;
        // a builtin applied to operands that are values fires in the next
        // step as it stands: it fires now.
        Term built(memo->wraphead);
        for (size_t i = 0; i < count; ++i) {
            built = selfmate(std::move(built), Term(args[i]));
            tagsmate(built.n);
        }
        e = std::move(built);
        if (memo->wraprow && nodearit(e.n) == 0 && (nodecurt(e.n) || !nodework(e.n)))
            rulecall(memo->wraprow, e, args, count);
        return true;
    }
    Node* values[26];
    if (bodyvalues(memo, args, values)) bodyplay(k, e, memo, values);
    else rulename(k, e, memo->definition->n, memo->text, args, count);
    return true;
}

// A lazy head leaf e whose definition picks, with all its arguments
// waiting in argument frames: what it fires to once they are taken, as
// the steps taking them and firing it would give. The applications those
// steps would build are never built.
bool fastpick(Kont& k, Term& e) {
    HeadMemo* memo = pickmemo(e.n);
    if (!memo) return false;
    size_t n = memo->nkeys;
    if (k.depth() < n || k.wait(int64_t(n)) != int64_t(n)) return false;
    Node* args[argsmax];
    for (size_t i = 0; i < n; ++i) args[i] = k.argpop();
    pickdone(memo, e, args);
    return true;
}

// e a head waiting for its second operand, with a native argument frame on
// top whose argument it answers: that answer, as the steps taking the
// argument and firing the application give.
bool fasttake(Kont& k, Term& e) {
    if (k.depth() == 0) return false;
    Node* out = pairanswer(e.n, k.argpeek());
    if (!out) return false;
    Node* taken = k.argpop();
    e = Term(out, Term::Owned::take);
    nodedecr(taken);
    return true;
}

// e a value and a native function frame h on top whose application to e is
// done and no lazy head's, with an argument frame under it whose argument a
// is no value: the steps popping h's frame, handing (h e) the argument
// through T and taking ((h e) a) apart to evaluate a under a function frame
// for (h e) give that frame and a at once. ((h e) a) is no let.
bool fastnext(Kont& k, Term& e, Node* h) {
    Node* a = k.argat(1);
    if (!a || !mach.memos.swap || nodecurt(h)) return false;
    nodetags(a);
    if (nodedone(a) || (!nodegetu(h) && nodewhole(nodeleft(h), '{'))) return false;
    Node* f = k.funcpop();
    Node* p = nodetake(f, e.give());
    tagsmate(p);
    e.n = k.argpop();
    k.func(p);
    return true;
}

// e a value and a native function frame h on top: when (h e), or (h e)
// given the values waiting in the argument frames under h's, fires at once
// by a rule known for its head (an answer of its two operands, or a
// definition whose body replays), the value it fires to, as the steps
// popping the frames, handing the arguments over and firing give. The
// applications are never built.
bool fastcall(Kont& k, Term& e) {
    Node* h = k.funcpeek();
    if (!h || nodework(h) || nodevalu(h)) return false;
    int64_t missing = nodegeta(h);
    if (missing < 1 || missing >= int64_t(argsmax)) return false;
    // The arguments still missing after e wait in native argument frames
    // right under h's frame, each a value: then (h e) and the applications
    // of it to them are done in turn, each handed the next through T, and
    // the last fires.
    Node* later[argsmax];
    for (int64_t i = 1; i < missing; ++i) {
        Node* a = mach.memos.swap && !nodecurt(h) ? k.argat(size_t(i)) : nullptr;
        if (!a) return false;
        nodetags(a);
        if (!nodedone(a)) return i == 1 && fastnext(k, e, h);
        later[i - 1] = a;
    }
    Node* args[argsmax];
    size_t count;
    Node* head;
    if (!rulespine(h, args, argsmax - size_t(missing), count, head) || !nodegetu(head)) return false;
    args[count++] = e.n;
    for (int64_t i = 1; i < missing; ++i) args[count++] = later[i - 1];
    HeadMemo* memo = headmemo(head);
    if (!memo) return false;
    if (count == 2) {
        // A head that answers its two values.
        BuiltinPair pair = memoshort(head, memo);
        if (Node* out = pair ? pair(args[0], args[1]) : nullptr) {
            Node* f = k.funcpop();
            Node* a = missing == 2 ? k.argpop() : nullptr;
            e = Term(out, Term::Owned::take);
            nodedecr(f);
            if (a) nodedecr(a);
            return true;
        }
    }
    if (memo->kind != HeadKind::name || memo->wrap || memo->nkeys != count || memo->plan.steps.empty()) return false;
    Node* values[26];
    if (!bodyvalues(memo, args, values)) return false;
    // The frames' references keep the values while the body is made.
    Node* f = k.funcpop();
    for (int64_t i = 1; i < missing; ++i) later[i - 1] = k.argpop();
    bodyplay(k, e, memo, values);
    nodedecr(f);
    for (int64_t i = 1; i < missing; ++i) nodedecr(later[i - 1]);
    return true;
}

// e a redex inside an application whose function part is done, so that its
// argument is evaluated next under a function frame: when that argument is
// an application that answers its two values, the frame is pushed and the
// argument answered, as the step pushing the frame and the step firing the
// argument give.
bool fastargs(Kont& k, Term& e) {
    Node* x = e.n;
    Node* l = nodeleft(x);
    Node* r = noderght(x);
    if (nodework(l) || nodeform(x) == formlets || nodegetu(r)) return false;
    Node* out = pairanswer(nodeleft(r), noderght(r));
    if (!out) return false;
    steps::evalfunc(k, e);
    e = Term(out, Term::Owned::take);
    return true;
}

// The value e meets the frame on top of k.
bool fastpass(Kont& k, Term& e) {
    // ((T a) e), the popped argument frame, would become (e a) by T's rule.
    if (mach.memos.swap && k.argf()) {
        if (!fastpick(k, e) && !fasttake(k, e)) k.argapply(e);
        return true;
    }
    return fastcall(k, e);
}

}  // namespace

namespace {

// One or more plain steps on the annotated state (k e) at once, where a
// shortcut is certain; false, with k and e untouched, to leave the state
// to the plain step. e is no value with nothing left to do.
[[gnu::always_inline]] inline bool fastturn(Kont& k, Term& e) {
    Node* x = e.n;
    if (nodedone(x)) return fastpass(k, e);
    int64_t n = nodegeta(x);
    if (n == 0) return (!nodework(x) || nodecurt(x)) ? fastfire(k, e) : fastargs(k, e);
    if (n < 0 || !nodecurt(x) || k.wait(n) != n) return false;
    // A lazy head takes the arguments waiting in frames as they are, and
    // fires.
    for (int64_t i = 0; i < n; ++i) k.argapply(e);
    if (!fastfire(k, e)) evalrule(k, e);
    return true;
}

}  // namespace

Term fastloop(Term state) {
    return steps::steploop(std::move(state), [](Kont& k, Term& e) { return fastturn(k, e); });
}
