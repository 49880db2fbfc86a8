#include "term/eval/substitution.h"

#include <bit>
#include <utility>
#include <vector>

#include "term/base/stops.h"
#include "term/eval/machine.h"
#include "term/graph/annotate.h"

// Only the paths that lead to a free key are rebuilt; the mask that
// annotation keeps in every node tells where they are, and the keys still
// looked for narrow to that mask at every node (so a lambda's own letter is
// not looked for inside it). Data and digit leaves read mask 0, so they
// always come back as they are, and a leaf reached with a key free is that
// key's variable. A lambda keeps its (\\ x) node and a let its ({ x) node; a
// let's body is not searched for the letter the let binds. This runs at
// every beta, let and definition step, so it keeps its own flat stack of
// pending pairs.
//
// The walk decides from the term alone; what it decides goes to a sink as
// three kinds of steps, in order: keep a node as it is, put in the value of
// a letter, and pair the last two results. The builder carries them out at
// once; the recorder keeps them for replays.
namespace {

// A handle that takes over one owned reference.
Term termown(Node* x) { return Term(x, Term::Owned::take); }

// The last result stays out of the buffer, so that a pair's two parts are
// read with one load each (see replaysteps).
// The results below the last one, one owned reference each, are in the
// machine's buffer (mach.walkresults), grown as needed.
struct Builder {
    Node* const* values;
    Node** base = static_cast<Node**>(mach.walkresults.base);
    Node** end = base + mach.walkresults.items<Node*>();
    Node** top = base;
    Node* last = nullptr;
    void keep(Node* x) {
        nodeincr(x);
        if (top == end) grow();
        *top++ = last;
        last = x;
    }
    // Room for one more result above top.
    [[gnu::noinline]] void grow() {
        size_t used = size_t(top - base);
        base = mach.walkresults.room<Node*>(used + 1);
        end = base + mach.walkresults.items<Node*>();
        top = base + used;
    }
    void value(unsigned letter) { keep(values[letter]); }
    void mate() {
        Node* l = *--top;
        last = matetags(l, last);
    }
};

// The steps in the encoding a replay carries out (term/eval/replay.h): a node
// kept or a value that a pairing step takes at once as its right part is
// written as that pairing step.
struct Recorder {
    std::vector<uintptr_t>& steps;
    bool pushed = false;  // the last step was a node kept or a value
    void keep(Node* x) {
        steps.push_back(reinterpret_cast<uintptr_t>(x) | stepkeep);
        pushed = true;
    }
    void value(unsigned letter) {
        steps.push_back((uintptr_t(letter) << 3) | stepvalue);
        pushed = true;
    }
    void mate() {
        if (pushed) steps.back() |= steptakes;
        else steps.push_back(stepmate);
        pushed = false;
    }
};

// The walk for one key keeps its one key all the way down and reads no key
// sets from its frames; the walk for several narrows them.
// Whether a walk runs: its stack and the builder's buffer serve one walk
// at a time, and nothing a sink does starts another.
struct WalkGuard {
    WalkGuard() {
        SURE(!mach.walking, "!walking");
        mach.walking = true;
    }
    ~WalkGuard() { mach.walking = false; }
};

template <bool many, class Sink>
void semawalk(Node* q, uint64_t keys, Sink& sink) {
    WalkGuard guard;
    // A pending pair, whether its left result is known, and the keys its
    // right part is searched for.
    enum Mode : uint8_t { plain, keepleft, letouter };
    struct Frame {
        Node* x;
        uint64_t keys;
        Mode mode;
        bool left;
    };
    // The stack is the machine's, kept across calls; the loop works on local
    // copies of its address and size.
    Frame* frames = static_cast<Frame*>(mach.walkframes.base);
    size_t cap = mach.walkframes.items<Frame>();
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
                frames = mach.walkframes.room<Frame>(top + 1);
                cap = mach.walkframes.items<Frame>();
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

Term semasubs(Term q, Term r, char k) {
    SURE(k >= 'a' && k <= 'z', "k>='a'&&k<='z'");
    Node* values[26];
    values[k - 'a'] = r.n;
    return semabuild<false>(std::move(q), values, uint64_t(1) << (k - 'a'));
}

void semarecord(Node* q, uint64_t keys, std::vector<uintptr_t>& steps) {
    steps.clear();
    Recorder sink{steps};
    nodetags(q);
    if (std::popcount(keys) == 1) semawalk<false>(q, keys, sink);
    else semawalk<true>(q, keys, sink);
}
