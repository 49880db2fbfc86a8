#include "term/build.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "load/failure.h"
#include "load/names.h"
#include "term/annotate.h"

namespace {

// The rewrites below keep owned references as raw nodes on their result
// stacks: every node on such a stack carries one reference that the stack
// owns, taken over by the pair it goes into or by the returned handle.
Node* nodeown(Node* x) {
    nodeincr(x);
    return x;
}

// A handle that takes over one owned reference.
Term termown(Node* x) { return Term(x, Term::Owned::take); }

// One step of a rebuilding walk.
enum class Step : uint8_t { visit, keep, mate, subs };
struct Work {
    Step step;
    char k;
    Node* node;
};

std::vector<Work>& workstack() {
    static std::vector<Work> stack;
    return stack;
}

std::vector<Node*>& donestack() {
    static std::vector<Node*> stack;
    return stack;
}

// Runs a rebuilding walk over the work items above base, with visit(node,
// work, done) deciding each visited node. Leaves one owned node on done.
template <class Visit>
Node* workrun(size_t base, Visit visit) {
    std::vector<Work>& work = workstack();
    std::vector<Node*>& done = donestack();
    while (work.size() > base) {
        Work w = work.back();
        work.pop_back();
        switch (w.step) {
        case Step::visit:
            visit(w.node);
            break;
        case Step::keep:
            done.push_back(nodeown(w.node));
            break;
        case Step::mate: {
            Node* r = done.back();
            done.pop_back();
            Node* l = done.back();
            done.back() = nodetake(l, r);
            break;
        }
        case Step::subs: {
            Term value = termown(done.back());
            done.pop_back();
            Term body = termown(done.back());
            done.pop_back();
            Term out = semasubs(std::move(body), std::move(value), w.k);
            done.push_back(nodeown(out.n));
            break;
        }
        }
    }
    Node* out = done.back();
    done.pop_back();
    return out;
}

}  // namespace

Term selfctwo(Term a, Term b) { return selfmate(std::move(a), std::move(b)); }

Term selfcthr(Term a, Term b, Term c) { return selfmate(selfmate(std::move(a), std::move(b)), std::move(c)); }

Term selfcfor(Term a, Term b, Term c, Term d) {
    return selfmate(selfcthr(std::move(a), std::move(b), std::move(c)), std::move(d));
}

Term selfcfiv(Term a, Term b, Term c, Term d, Term e) {
    return selfmate(selfcfor(std::move(a), std::move(b), std::move(c), std::move(d)), std::move(e));
}

bool selfnotp(Term t) { return t.o(); }

bool selfsome(Term t) { return t.p(); }

uint64_t selfgetn(Term t) { return nodecount(t.n); }

Term selfhead(Term t) {
    nodetags(t.n);
    return Term(nodehead(t.n));
}

char selfform(Term t) { return nodeform(t.n); }

Term selffunk(Term t) {
    std::vector<Node*> stack{t.n};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        if (nodegetu(x)) continue;
        Node* a = nodeleft(x);
        if (nodegetu(a)) {
            stack.push_back(noderght(x));
            continue;
        }
        Node* b = nodeleft(a);
        if (nodegetu(b)) {
            if (nodewhole(b, '\\')) {
                if (!namesane(nodeword(noderght(a)))) return Term(x);
                stack.push_back(noderght(x));
            } else {
                stack.push_back(noderght(x));
                stack.push_back(noderght(a));
            }
            continue;
        }
        if (nodewhole(nodeleft(b), '{')) {
            if (!namesane(nodeword(noderght(b)))) return Term(x);
            stack.push_back(noderght(x));
            stack.push_back(noderght(a));
            continue;
        }
        stack.push_back(noderght(x));
        stack.push_back(a);
    }
    return Term("");
}

bool selftwin(Term a, Term b) {
    std::vector<std::pair<Node*, Node*>> stack{{a.n, b.n}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        if (x == y) continue;
        if (nodegetu(x) != nodegetu(y)) return false;
        if (nodegetu(x)) {
            Term tx(x), ty(y);
            size_t length = tx.ulen();
            if (length != ty.ulen() || std::memcmp(nodetext(x), nodetext(y), length) != 0) return false;
            continue;
        }
        stack.push_back({noderght(x), noderght(y)});
        stack.push_back({nodeleft(x), nodeleft(y)});
    }
    return true;
}

// Only the paths that lead to a free key are rebuilt; the mask that
// annotation keeps in every node tells where they are, and the keys still
// looked for narrow to that mask at every node (so a lambda's own letter is
// not looked for inside it). Data and digit leaves read mask 0, so they
// always come back as they are, and a leaf reached with a key free is that
// key's variable. A lambda keeps its (\ x) node and a let its ({ x) node; a
// let's body is not searched for the letter the let binds. This runs at
// every beta, let and definition step, so it keeps its own flat stack of
// pending pairs.
//
// The walk decides from the term alone; what it decides goes to a sink as
// three kinds of steps, in order: keep a node as it is, put in the value of
// a letter, and pair the last two results. The builder carries them out at
// once; the recorder keeps them as a plan that semaplay carries out later.
namespace {

// The results of the builder below the last one, one owned reference each:
// a buffer kept across walks (no walk runs inside another), grown as needed.
struct SinkBuffer {
    Node** base = nullptr;
    Node** end = nullptr;
    // Room for one more result above top; answers top in the new buffer.
    Node** grow(Node** top) {
        size_t used = size_t(top - base), room = base ? size_t(end - base) * 2 : 64;
        base = static_cast<Node**>(std::realloc(static_cast<void*>(base), room * sizeof(Node*)));
        if (!base) bothheap();
        end = base + room;
        return base + used;
    }
};
SinkBuffer sinkbuffer;

// The pair of two results, taking over their references. A pair whose parts
// are both annotated gets its own annotation now, sparing the walk that
// would come for it.
inline Node* matetags(Node* l, Node* r) {
    bool tagd = nodetagd(l) && nodetagd(r);
    Node* p = nodetake(l, r);
    if (tagd) tagsmate(p);
    return p;
}

// The last result stays out of the buffer, so that a pair's two parts are
// read with one load each (see replaysteps).
struct Builder {
    Node* const* values;
    Node** top = sinkbuffer.base;
    Node* last = nullptr;
    void keep(Node* x) {
        nodeincr(x);
        if (top == sinkbuffer.end) top = sinkbuffer.grow(top);
        *top++ = last;
        last = x;
    }
    void value(unsigned letter) { keep(values[letter]); }
    void mate() {
        Node* l = *--top;
        last = matetags(l, last);
    }
};

struct Recorder {
    std::vector<uintptr_t>& plan;
    void keep(Node* x) { plan.push_back(reinterpret_cast<uintptr_t>(x)); }
    void value(unsigned letter) { plan.push_back((uintptr_t(letter) << 2) | planvalue); }
    void mate() { plan.push_back(planmate); }
};

// The walk for one key keeps its one key all the way down and reads no key
// sets from its frames; the walk for several narrows them.
template <bool many, class Sink>
void semawalk(Node* q, uint64_t keys, Sink& sink) {
    // A pending pair, whether its left result is known, and the keys its
    // right part is searched for.
    enum Mode : uint8_t { plain, keepleft, letouter };
    struct Frame {
        Node* x;
        uint64_t keys;
        Mode mode;
        bool left;
    };
    // The stack is kept across calls; the loop works on local copies of its
    // address and size.
    static Frame* stack = nullptr;
    static size_t stackcap = 0;
    Frame* frames = stack;
    size_t cap = stackcap;
    size_t top = 0;
    Node* cur = q;
    uint64_t want = keys;
    bool forced = false;  // cur is the (({ x) Y) part of a let
    for (;;) {
        // Down the left side (or the right of a kept left) to a finished part.
        for (;;) {
            bool kept = forced;
            forced = false;
            uint64_t free = nodescop(cur) & want;
            if (!free) {
                sink.keep(cur);
                break;
            }
            if (nodegetu(cur)) {
                sink.value(unsigned(std::countr_zero(free)));
                break;
            }
            Mode mode = keepleft;
            if (!kept) {
                char form = nodeform(cur);
                mode = form == formlamb ? keepleft : form == formlets ? letouter : plain;
            }
            if (top == cap) {
                cap = cap ? cap * 2 : 64;
                frames = static_cast<Frame*>(std::realloc(static_cast<void*>(frames), cap * sizeof(Frame)));
                if (!frames) bothheap();
                stack = frames;
                stackcap = cap;
            }
            Frame& f = frames[top++];
            f.x = cur;
            f.mode = mode;
            if constexpr (many) {
                f.keys = free;
                want = free;
            }
            if (mode == keepleft) {
                sink.keep(nodeleft(cur));
                f.left = true;
                cur = noderght(cur);
            } else {
                f.left = false;
                forced = mode == letouter;
                cur = nodeleft(cur);
            }
        }
        // Up through the pairs whose right results are now known.
        for (;;) {
            if (top == 0) return;
            Frame& f = frames[top - 1];
            if (f.left) {
                sink.mate();
                --top;
                continue;
            }
            f.left = true;
            cur = noderght(f.x);
            if constexpr (many) {
                want = f.keys;
                if (f.mode == letouter) {
                    char c = nodefirst(noderght(nodeleft(nodeleft(f.x))));
                    if (c >= 'a' && c <= 'z') want &= ~(uint64_t(1) << (c - 'a'));
                }
            } else if (f.mode == letouter) {
                char c = nodefirst(noderght(nodeleft(nodeleft(f.x))));
                if (c >= 'a' && c <= 'z' && (want >> (c - 'a')) & 1) {
                    sink.keep(cur);
                    continue;
                }
            }
            break;
        }
    }
}

template <bool many>
Term semabuild(Term q, Node* const* values, uint64_t keys) {
    nodetags(q.n);
    uint64_t first = nodescop(q.n) & keys;
    if (!first) return q;
    if (nodegetu(q.n)) return Term(values[std::countr_zero(first)]);
    Builder sink{values};
    semawalk<many>(q.n, keys, sink);
    return termown(sink.last);
}

}  // namespace

Term semamany(Term q, Node* const* values, uint64_t keys) { return semabuild<true>(std::move(q), values, keys); }

void semaplan(Node* q, uint64_t keys, SemaPlan& plan) {
    plan.steps.clear();
    plan.heads.clear();
    plan.fused.clear();
    plan.cuts.clear();
    plan.cutheads.clear();
    plan.split = 0;
    plan.headop = nullptr;
    plan.keys = keys;
    Recorder sink{plan.steps};
    nodetags(q);
    if (std::popcount(keys) == 1) semawalk<false>(q, keys, sink);
    else semawalk<true>(q, keys, sink);
}

namespace {

// How a replay gives each pair it builds its header: by annotating it, or
// by annotating it and keeping the header it got.
enum class Heads { annotate, learn };

// Pushes x, with a reference of its own, as the last result.
inline void replaypush(Node**& top, Node*& last, Node* x) {
    nodeincr(x);
    *top++ = last;
    last = x;
}

// Carries out the steps, keeping the results below the last in the buffer
// at top, and answers the whole result; ok turns false when a pair learned
// came out without an annotation. The last result stays in a register: a
// pair's two parts are read with one load each, never as one wide load of
// two slots just stored (which the processor cannot forward from the
// stores).
template <Heads how>
Node* replaysteps(const std::vector<uintptr_t>& steps, Node* const* values, Node** top, uint64_t* heads, bool& ok) {
    bool tagd = true;
    Node* last = nullptr;
    for (uintptr_t step : steps) {
        switch (step & 3) {
            case 0: replaypush(top, last, reinterpret_cast<Node*>(step)); break;
            case planvalue: replaypush(top, last, values[step >> 2]); break;
            default: {
                Node* p = matetags(*--top, last);
                if constexpr (how == Heads::learn) {
                    tagd = tagd && nodetagd(p);
                    *heads++ = p->head;
                }
                last = p;
                break;
            }
        }
    }
    ok = tagd;
    return last;
}

// The fused steps: a node kept or a value (low bits 0 and 1, the letter
// above three bits), a pair of the last two results (2), and a pair of the
// last result and a node kept or a value (4 and 5). Nodes sit at multiples
// of eight.
constexpr uintptr_t fusekeep = 0, fusevalue = 1, fusemate = 2, fusekeepmate = 4, fusevaluemate = 5;

// The pairs the step loop takes apart at once, marked in the fused steps:
// the top pair if its arity is below zero, then its left part if that is
// such a pair too, and so on.
void replaycuts(SemaPlan& plan) {
    plan.cuts.clear();
    plan.cutheads.clear();
    plan.split = 0;
    plan.headop = nullptr;
    // Each result's pair number on a simulated stack (-1 for a node kept or
    // a value), so that each pair's left part is known.
    std::vector<long> stack, lefts;
    long mates = 0;
    for (uintptr_t step : plan.steps) {
        if ((step & 3) != planmate) {
            stack.push_back(-1);
            continue;
        }
        stack.pop_back();
        lefts.push_back(stack.back());
        stack.back() = mates++;
    }
    std::vector<bool> cut(size_t(mates), false);
    long inner = -1;  // the pair number of the innermost left part
    for (long m = stack.empty() ? -1 : stack.back(); m >= 0; m = lefts[size_t(m)]) {
        uint64_t top = plan.heads[size_t(m)] >> nodeashift;
        if ((top & 0x7F) == 0x40 || int64_t(top & 63) - 52 >= 0) {
            inner = m;
            break;
        }
        cut[size_t(m)] = true;
        ++plan.split;
        inner = lefts[size_t(m)];
    }
    if (plan.split == 0) return;
    size_t m = 0;
    for (uintptr_t step : plan.fused) {
        uintptr_t code = step & 7;
        if (code != fusemate && code != fusekeepmate && code != fusevaluemate) {
            plan.cuts.push_back(step);
            continue;
        }
        if (!cut[m]) {
            plan.cuts.push_back(step);
            plan.cutheads.push_back(plan.heads[m]);
        } else if (code != fusemate) {
            // The right part is pushed as a part of its own.
            plan.cuts.push_back(step & ~uintptr_t(4));
        }
        ++m;
    }
    const std::vector<uintptr_t>& c = plan.cuts;
    auto operand = [](uintptr_t step) { return (step & 7) == fusekeepmate || (step & 7) == fusevaluemate; };
    if (inner == 1 && c.size() >= 3 && (c[0] & 7) == fusekeep && nodegetu(reinterpret_cast<Node*>(c[0])) &&
        operand(c[1]) && operand(c[2]))
        plan.headop = reinterpret_cast<Node*>(c[0]);
}

void replayfuse(SemaPlan& plan) {
    plan.fused.clear();
    bool pushed = false;
    for (uintptr_t step : plan.steps) {
        if ((step & 3) == planmate) {
            if (pushed) plan.fused.back() |= 4;
            else plan.fused.push_back(fusemate);
            pushed = false;
            continue;
        }
        plan.fused.push_back((step & 3) == planvalue ? ((step >> 2) << 3) | fusevalue : step | fusekeep);
        pushed = true;
    }
}

// A replay with the headers known: each pair gets its header as it is made,
// and takes its right part at once when that is a node kept or a value.
[[gnu::always_inline]] inline Node* replaywrite(const uintptr_t* step, const uintptr_t* end, const uint64_t* heads,
                                                Node* const* values, Node**& top, Node* last) {
    PairRun pairs;
    Node** sp = top;
    for (; step != end; ++step) {
        uintptr_t op = *step;
        Node* l;
        Node* r;
        switch (op & 7) {
            case fusekeep: replaypush(sp, last, reinterpret_cast<Node*>(op)); continue;
            case fusevalue: replaypush(sp, last, values[op >> 3]); continue;
            case fusemate:
                l = *--sp;
                r = last;
                break;
            case fusekeepmate:
                l = last;
                r = reinterpret_cast<Node*>(op & ~uintptr_t(7));
                nodeincr(r);
                break;
            default:
                l = last;
                r = values[op >> 3];
                nodeincr(r);
                break;
        }
        PairNode* p = pairs.take();
        p->head = *heads++;
        p->l = l;
        p->r = r;
        last = p;
    }
    top = sp;
    return last;
}

// The node a fused pairing step takes as its right part.
Node* replayright(uintptr_t step, Node* const* values) {
    return (step & 7) == fusekeepmate ? reinterpret_cast<Node*>(step & ~uintptr_t(7)) : values[step >> 3];
}

}  // namespace

// A replay holds its results in a buffer of its own, made as deep as the
// plan is long before it starts, so that no step checks for room; nothing
// replays while a replay runs. The first replay whose values all have a kind
// learns the headers of the pairs it builds (each with its count of 1); a
// replay with values of the same kinds writes them instead of annotating
// each pair afresh, since the annotation of a pair reads no more of its
// parts than their kinds.
namespace {

Node** replaybuffer(size_t steps) {
    static Node** buffer = nullptr;
    static size_t room = 0;
    if (steps + 2 > room) {
        room = steps * 2 + 2;
        buffer = static_cast<Node**>(std::realloc(static_cast<void*>(buffer), room * sizeof(Node*)));
        if (!buffer) bothheap();
    }
    return buffer;
}

// Whether every value has a kind, and whether the headers known are for
// those kinds.
[[gnu::always_inline]] inline void replaykinds(const SemaPlan& plan, Node* const* values, bool& kinded, bool& known) {
    kinded = true;
    known = !plan.heads.empty();
    for (uint64_t keys = plan.keys; keys && kinded; keys &= keys - 1) {
        int i = std::countr_zero(keys);
        uint64_t kind = semakind(values[i]);
        kinded = kind != 0;
        known = known && plan.kinds[i] == kind;
    }
}

}  // namespace

size_t semacuts(SemaPlan& plan, Node* const* values, Node* (*fire)(Node*, Node*), Node**& parts) {
    // Taking the spine apart alone costs what making it and the loop's
    // steps taking it apart cost: it is done only for a head to answer.
    if (plan.split == 0 || !fire || !plan.headop) return semanone;
    bool kinded, known;
    replaykinds(plan, values, kinded, known);
    if (!kinded || !known) return semanone;
    Node** buffer = replaybuffer(plan.steps.size());
    const uintptr_t* ops = plan.cuts.data();
    const uintptr_t* end = ops + plan.cuts.size();
    const uint64_t* heads = plan.cutheads.data();
    Node** top = buffer;
    Node* last = nullptr;
    {
        if (Node* out = fire(replayright(ops[1], values), replayright(ops[2], values))) {
            // The head part's three steps and its two headers are done.
            *top++ = nullptr;
            last = out;
            ops += 3;
            heads += 2;
        }
    }
    last = replaywrite(ops, end, heads, values, top, last);
    *top = last;
    parts = buffer + 1;
    return plan.split;
}

Term semaplay(SemaPlan& plan, Node* const* values) {
    const std::vector<uintptr_t>& steps = plan.steps;
    Node** buffer = replaybuffer(steps.size());
    bool kinded, known;
    replaykinds(plan, values, kinded, known);
    bool ok;
    if (kinded && known) {
        Node** top = buffer;
        const uintptr_t* ops = plan.fused.data();
        return termown(replaywrite(ops, ops + plan.fused.size(), plan.heads.data(), values, top, nullptr));
    }
    if (!kinded || !plan.heads.empty())
        return termown(replaysteps<Heads::annotate>(steps, values, buffer, nullptr, ok));
    plan.heads.resize(steps.size());
    Node* out = replaysteps<Heads::learn>(steps, values, buffer, plan.heads.data(), ok);
    if (ok) {
        plan.heads.resize(size_t(std::count(steps.begin(), steps.end(), planmate)));
        for (uint64_t keys = plan.keys; keys; keys &= keys - 1) {
            int i = std::countr_zero(keys);
            plan.kinds[i] = semakind(values[i]);
        }
        replayfuse(plan);
        replaycuts(plan);
    } else {
        plan.heads.clear();
    }
    return termown(out);
}

Term semasubs(Term q, Term r, char k) {
    SURE(k >= 'a' && k <= 'z', "k>='a'&&k<='z'");
    Node* values[26];
    values[k - 'a'] = r.n;
    return semabuild<false>(std::move(q), values, uint64_t(1) << (k - 'a'));
}

// The substitutions it makes are not undone again, so redexes that they
// create stay; like semasubs it renames nothing.
Term selfundo(Term q) {
    nodetags(q.n);
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (nodevert(x)) {
            donestack().push_back(nodeown(x));
            return;
        }
        Node* l = nodeleft(x);
        Node* arg = noderght(x);
        if (nodevert(l)) {
            work.push_back({Step::mate, 0, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::keep, 0, l});
            return;
        }
        Node* m = nodeleft(l);
        if (nodevert(m)) {
            if (nodefirst(m) == '\\') {
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, arg});
                work.push_back({Step::keep, 0, l});
            } else {
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, arg});
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, noderght(l)});
                work.push_back({Step::keep, 0, m});
            }
            return;
        }
        char c = nodefirst(nodeleft(m));
        char binder = nodefirst(noderght(m));
        if (c == '{') {
            work.push_back({Step::subs, binder, nullptr});
            work.push_back({Step::visit, 0, noderght(l)});
            work.push_back({Step::keep, 0, arg});
        } else if (c == '\\') {
            work.push_back({Step::subs, binder, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::visit, 0, noderght(l)});
        } else {
            work.push_back({Step::mate, 0, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::visit, 0, l});
        }
    });
    return termown(out);
}

Term selfwrit(Term q, Term r, std::string name) {
    Node* value = r.n;
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (nodegetu(x)) {
            Term leaf(x);
            bool same = leaf.ulen() == name.size() && std::memcmp(nodetext(x), name.data(), name.size()) == 0;
            donestack().push_back(nodeown(same ? value : x));
            return;
        }
        work.push_back({Step::mate, 0, nullptr});
        work.push_back({Step::visit, 0, noderght(x)});
        work.push_back({Step::visit, 0, nodeleft(x)});
    });
    return termown(out);
}

Term semaswap(Term q, Term r, Term s) {
    Node* value = r.n;
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (selftwin(Term(x), s)) {
            donestack().push_back(nodeown(value));
            return;
        }
        if (nodegetu(x)) {
            donestack().push_back(nodeown(x));
            return;
        }
        work.push_back({Step::mate, 0, nullptr});
        work.push_back({Step::visit, 0, noderght(x)});
        work.push_back({Step::visit, 0, nodeleft(x)});
    });
    return termown(out);
}

// A left-nested application prints flat inside one pair of parentheses;
// an argument that is itself an application keeps its own.
std::string selfbyte(Term t) {
    static const char* hex = "0123456789ABCDEF";
    struct Item {
        Node* node;
        bool built;
    };
    std::vector<Item> work{{t.n, false}};
    std::vector<std::string> done;
    while (!work.empty()) {
        Item w = work.back();
        work.pop_back();
        if (w.built) {
            std::string b = std::move(done.back());
            done.pop_back();
            std::string& a = done.back();
            if (a.empty() || a[0] != '(' || a == "()") {
                a.insert(0, 1, '(');
            } else {
                a.pop_back();
            }
            a += ' ';
            a += b;
            a += ')';
        } else if (nodegetu(w.node)) {
            if (nodetext(w.node)[0] == 0) {
                done.emplace_back("()");
                continue;
            }
            std::string text = nodeword(w.node), out;
            out.reserve(text.size() * 2);
            for (unsigned char c : text) {
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            done.push_back(std::move(out));
        } else {
            work.push_back({w.node, true});
            work.push_back({noderght(w.node), false});
            work.push_back({nodeleft(w.node), false});
        }
    }
    return std::move(done.back());
}
