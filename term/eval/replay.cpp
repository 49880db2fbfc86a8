#include "term/eval/replay.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "term/base/stops.h"
#include "term/eval/machine.h"
#include "term/graph/annotate.h"

namespace {

// A replay holds its results in the machine's buffer (mach.replayresults),
// made as deep as the plan is long before it starts, so that no step checks
// for room. The buffer serves one replay at a time: nothing a replay does
// starts another.
struct Replay {
    Node** buffer;
    explicit Replay(size_t steps) {
        SURE(!mach.replaying, "!replaying");
        mach.replaying = true;
        buffer = mach.replayresults.room<Node*>(steps + 2);
    }
    ~Replay() { mach.replaying = false; }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;
};

// Pushes x, with a reference of its own, as the last result.
inline void replaypush(Node**& top, Node*& last, Node* x) {
    nodeincr(x);
    *top++ = last;
    last = x;
}

// The node a step that is taken by a pair stands for.
inline Node* replayright(uintptr_t step, Node* const* values) {
    return (step & stepvalue) ? values[step >> 3] : reinterpret_cast<Node*>(step & ~uintptr_t(7));
}

// How a replay gives each pair it builds its header: by annotating it, by
// annotating it and keeping the header it got, or by writing the header
// learned.
enum class Heads { annotate, learn, write };

// Carries out the steps [step, end), keeping the results below the last in
// the buffer at top, and answers the last result. The last result stays in
// a register: a pair's two parts are read with one load each, never as one
// wide load of two slots just stored (which the processor cannot forward
// from the stores). Writing headers, the free list's head stays in a
// register too. ok turns false when a pair learned came out without an
// annotation.
template <Heads how>
[[gnu::always_inline]] inline Node* replayrun(const uintptr_t* step, const uintptr_t* end, Node* const* values,
                                              Node** top, const uint64_t* heads, uint64_t* learn, bool& ok) {
    PairRun pairs;
    bool tagd = true;
    Node* last = nullptr;
    for (; step != end; ++step) {
        uintptr_t op = *step;
        Node* l;
        Node* r;
        if ((op & 6) == 0) {
            // A node kept, or a value.
            replaypush(top, last, (op & stepvalue) ? values[op >> 3] : reinterpret_cast<Node*>(op));
            continue;
        }
        if (op & steptakes) {
            // A pair of the last result and a node kept or a value.
            l = last;
            r = replayright(op, values);
            nodeincr(r);
        } else {
            // A pair of the last two results.
            l = *--top;
            r = last;
        }
        if constexpr (how == Heads::write) {
            PairNode* p = pairs.take();
            p->head = *heads++;
            p->l = l;
            p->r = r;
            last = p;
        } else {
            bool both = nodetagd(l) && nodetagd(r);
            PairNode* p = pairs.take();
            p->head = 1;
            p->l = l;
            p->r = r;
            if (both) tagsmate(p);
            if constexpr (how == Heads::learn) {
                tagd = tagd && both;
                *learn++ = p->head;
            }
            last = p;
        }
    }
    ok = tagd;
    return last;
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

// With the headers learned, the pairs of the result's spine that the step
// loop takes apart at once: the top pair if its arity is below zero, then
// its left part if that is such a pair too, and so on. Their pairing steps
// are marked, and each one's right part noted.
void replayspine(SemaPlan& plan) {
    std::vector<uintptr_t>& steps = plan.steps;
    // Each result on a simulated stack: its pair number (-1 for a node kept
    // or a value), its first step and the number of pairs made before it.
    struct Result {
        long pair;
        uint32_t step;
        uint32_t head;
    };
    // Each pair: its left part's pair number, its pairing step, and its
    // right part as a part.
    struct Pair {
        long left;
        uint32_t step;
        PlanPart right;
    };
    std::vector<Result> stack;
    std::vector<Pair> pairs;
    for (uint32_t i = 0; i < steps.size(); ++i) {
        uintptr_t code = steps[i] & 7;
        uint32_t made = uint32_t(pairs.size());
        if (code == stepkeep || code == stepvalue) {
            stack.push_back({-1, i, made});
            continue;
        }
        PlanPart right{i, i + 1, made};
        if (code == stepmate) {
            Result r = stack.back();
            stack.pop_back();
            right = {r.step, i, r.head};
        }
        Result l = stack.back();
        pairs.push_back({l.pair, i, right});
        stack.back() = {long(made), l.step, l.head};
    }
    long inner = -1;
    for (long m = stack.empty() ? -1 : stack.back().pair; m >= 0; m = pairs[size_t(m)].left) {
        uint64_t top = plan.heads[size_t(m)] >> nodeashift;
        if ((top & nodetopmask) == nodewbyte || int64_t(top & 63) - nodeabias >= 0) {
            inner = m;
            break;
        }
        const Pair& p = pairs[size_t(m)];
        uintptr_t& op = steps[p.step];
        op = (op & 7) == stepmate ? (op & ~uintptr_t(7)) | stepcutmate : op | stepcuttakes;
        plan.parts.push_back(p.right);
        ++plan.split;
    }
    std::reverse(plan.parts.begin(), plan.parts.end());
    if (plan.split == 0) return;
    auto takes = [](uintptr_t op) { return (op & 4) != 0 && (op & 2) == 0; };
    if (inner == 1 && steps.size() >= 3 && (steps[0] & 7) == stepkeep &&
        nodegetu(reinterpret_cast<Node*>(steps[0])) && takes(steps[1]) && takes(steps[2]))
        plan.headop = reinterpret_cast<Node*>(steps[0]);
}

}  // namespace

void semaplan(Node* q, uint64_t keys, SemaPlan& plan) {
    plan.heads.clear();
    plan.split = 0;
    plan.parts.clear();
    plan.headop = nullptr;
    plan.keys = keys;
    semarecord(q, keys, plan.steps);
}

// The first replay whose values all have a kind learns the headers of the
// pairs it builds (each with its count of 1); a replay with values of the
// same kinds writes them instead of annotating each pair afresh, since the
// annotation of a pair reads no more of its parts than their kinds.
Term semaplay(SemaPlan& plan, Node* const* values) {
    const std::vector<uintptr_t>& steps = plan.steps;
    const uintptr_t* begin = steps.data();
    const uintptr_t* end = begin + steps.size();
    Replay replay(steps.size());
    bool kinded, known, ok;
    replaykinds(plan, values, kinded, known);
    if (kinded && known)
        return Term(replayrun<Heads::write>(begin, end, values, replay.buffer, plan.heads.data(), nullptr, ok),
                    Term::Owned::take);
    if (!kinded || !plan.heads.empty())
        return Term(replayrun<Heads::annotate>(begin, end, values, replay.buffer, nullptr, nullptr, ok),
                    Term::Owned::take);
    plan.heads.resize(steps.size());
    Node* out = replayrun<Heads::learn>(begin, end, values, replay.buffer, nullptr, plan.heads.data(), ok);
    if (ok) {
        plan.heads.resize(size_t(std::count_if(steps.begin(), steps.end(), [](uintptr_t op) {
            return (op & 7) >= stepmate;
        })));
        for (uint64_t keys = plan.keys; keys; keys &= keys - 1) {
            int i = std::countr_zero(keys);
            plan.kinds[i] = semakind(values[i]);
        }
        replayspine(plan);
    } else {
        plan.heads.clear();
    }
    return Term(out, Term::Owned::take);
}

bool semaparts(const SemaPlan& plan, Node* const* values) {
    // Taking the spine apart alone costs what making it and the loop's
    // steps taking it apart cost: it is done only for a head to answer.
    if (plan.split == 0 || !plan.headop) return false;
    bool kinded, known;
    replaykinds(plan, values, kinded, known);
    return kinded && known;
}

Node* semahead(const SemaPlan& plan, Node* const* values, Node* (*fire)(Node*, Node*)) {
    const uintptr_t* steps = plan.steps.data();
    if (fire) {
        if (Node* out = fire(replayright(steps[1], values), replayright(steps[2], values))) return out;
    }
    Replay replay(3);
    bool ok;
    return replayrun<Heads::write>(steps, steps + 3, values, replay.buffer, plan.heads.data(), nullptr, ok);
}

Node* semapart(const SemaPlan& plan, Node* const* values, size_t i) {
    const PlanPart& part = plan.parts[i - 1];
    const uintptr_t* steps = plan.steps.data();
    uintptr_t first = steps[part.step];
    if (first & 4) {
        Node* x = replayright(first, values);
        nodeincr(x);
        return x;
    }
    Replay replay(part.end - part.step);
    bool ok;
    return replayrun<Heads::write>(steps + part.step, steps + part.end, values, replay.buffer,
                                   plan.heads.data() + part.head, nullptr, ok);
}
