// The evaluator's machine: everything the evaluator keeps beyond the state
// it steps, in one record, mach. A run of the step loop opens it and closes
// it through MachineRun, the one place that does; runs nest (a signal's
// handler and a native callback evaluate in the middle of a step), and depth
// counts them. What each part lives for, and so what a nested run shares:
//  - the outermost run: what it learns of the tables (the head memos, the
//    arities of one-byte names), true from its open to its close because no
//    definition or builtin row is added or removed while a run is under way
//    (the definitions table is held, and stops an erasure, meanwhile);
//  - each run: the parameterless definitions it started computing;
//  - the process: the scratch buffers of the walks (substitution, replay),
//    each serving one walk at a time, and the work asked of the loop from
//    outside (a signal's delivery writes pend alone, so it may do so inside
//    a signal handler) and the fuzzing build's fuel.
// The process-wide tables (oath, bike, syms, the builtin table) are not
// here: the run reads them.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "term/base/stops.h"
#include "term/eval/plans.h"
#include "term/eval/rows.h"
#include "term/graph/annotate.h"
#include "term/graph/term.h"

// The switch of the step loop's shortcuts, read when a run opens: on unless
// a test turns it off, and off for good in a build with ZORV_PLAIN_STEPS, so
// that every program can be run both ways and the answers compared.
#ifdef ZORV_PLAIN_STEPS
constexpr bool fastmode = false;
#else
extern bool fastmode;
#endif

// What a head leaf's text names, for the shortcuts (term/eval/shortcuts),
// found once, when a step first meets a leaf of that text in a run, and
// never changed afterwards: the builtin row, the rule of the let or beta
// leaves, or the definition with what the rules read of it. A memo is
// reached through the leaf's memo word and used only while the leaf's text
// still reads the same, so a leaf rewritten in place is looked up afresh.
// The row and definition it points to, and the nodes of the body it keeps,
// stay where they are until the outermost run closes. Only the value of a
// parameterless definition changes (it is stored once computed), and it is
// read through the definition, never kept here.
enum class HeadKind : uint8_t { none, row, let, beta, name };
struct HeadMemo {
    std::string text;
    HeadKind kind = HeadKind::none;
    const BuiltinEntry* row = nullptr;
    Term* definition = nullptr;
    // A short text as a word, and the mask of its bytes in a word read from a
    // short leaf (see nodeshort); a mask of 0 for a longer text.
    uint64_t textword = 0;
    uint64_t textmask = 0;
    // A definition's parameters, and the body under them.
    uint8_t nkeys = 0;
    char keys[argsmax] = {};
    Node* body = nullptr;
    // The body only applies a closed leaf to the parameters in their order
    // (namewrap): that leaf, and the builtin it names.
    bool wrap = false;
    Node* wraphead = nullptr;
    const BuiltinEntry* wraprow = nullptr;
    // The answer of this head applied to two values, where that application
    // fires at once (by the builtin's rule, or by the wrapper's expansion and
    // then its builtin's rule) to what the builtin's pair shortcut answers.
    BuiltinPair answer = nullptr;
    // The body is a leaf: then the definition picks (fastpick) the argument
    // pickat, or (pickat == argsmax) answers that closed leaf.
    bool picks = false;
    uint8_t pickat = argsmax;
    // The letters of the parameters, when one pass of substitution puts all
    // the arguments in as one pass each would; the plan of that pass.
    uint64_t want = 0;
    SemaPlan plan;
};

// The memos of one outermost run. A leaf's memo word holds the stamp of the
// run that memoised it and its memo's number, so a new run, with a new
// stamp, finds no old memo.
struct HeadMemos {
    uint32_t stamp = 1;
    std::vector<HeadMemo> memos;
    uint32_t count = 0;  // memos.size(), kept for the step loop's check
    // Memo numbers (index + 1) by text, so that the many leaves of one text
    // (a boolean result is a new leaf every time) share one memo.
    std::array<uint32_t, 256> bytes{};
    std::unordered_map<std::string, uint32_t> texts;
    // The first bytes of the builtin names: no other leaf is looked up there.
    std::array<bool, 256> rowfirst{};
    // T is the prelude's own \a\b\b a (swapsane): a value meeting an
    // argument frame takes it at once, as T's rule would in the next step.
    bool swap = false;
    // Drops every memo at once, with a new stamp.
    void fresh();
};

// Memory a walk keeps from one walk to the next, grown as needed and never
// shrunk; only one walk of its kind uses it at a time.
struct Scratch {
    void* base = nullptr;
    size_t bytes = 0;
    // The buffer with room for at least count items of T, its first items as
    // they were; the walk keeps its own copy of the address meanwhile.
    template <class T>
    T* room(size_t count) {
        if (count * sizeof(T) > bytes) {
            size_t want = bytes ? bytes * 2 : 64 * sizeof(T);
            while (want < count * sizeof(T)) want *= 2;
            base = std::realloc(base, want);
            if (!base) bothheap();
            bytes = want;
        }
        return static_cast<T*>(base);
    }
    template <class T>
    size_t items() const {
        return bytes / sizeof(T);
    }
};

struct Machine {
    // The runs under way, the outermost and those nested in it.
    int depth = 0;
    // The outermost run's memos, and the arities of one-byte definition names
    // it has found (0 when not yet found, else arity + 64), which annotation
    // reads through tagsknown while a run that takes the shortcuts is open.
    HeadMemos memos;
    std::array<uint8_t, 256> arities{};
    // Each parameterless definition in state 0 and the depth of the run that
    // started it: a nested run that needs a definition an outer one is
    // computing computes the body afresh instead of taking it for a cycle,
    // and what a nested run leaves running (after a cycle) goes back to not
    // evaluated when it closes.
    std::map<std::string, int> owners;
    // Work for the loop between two steps: whoever records work there (a
    // signal's delivery) sets pend, and the loop then clears it and calls
    // drain, which the layer that records the work installs first.
    volatile sig_atomic_t pend = 0;
    void (*drain)() = nullptr;
    // The fuzzing build alone bounds evaluation: each step spends one unit,
    // and once it is spent every run ends at once with the atom Z.
    int64_t fuel = 0;
    // The substitution walk (term/eval/substitution): its frames and the
    // results its builder holds. One walk runs at a time.
    bool walking = false;
    Scratch walkframes;
    Scratch walkresults;
    // The results of a replay (term/eval/replay). One replay runs at a time.
    bool replaying = false;
    Scratch replayresults;
};

// At namespace scope, so that the step loop reaches it with no guard of a
// first use; nothing reads it before main.
extern Machine mach;

// A run of the step loop, from its open to its close: the outermost run
// starts the memos and the arities afresh, since loading may change the
// tables between two runs, and holds the definitions table; a nested run
// that closes lets go of the definitions it left running.
class MachineRun {
public:
    MachineRun();
    ~MachineRun();
    MachineRun(const MachineRun&) = delete;
    MachineRun& operator=(const MachineRun&) = delete;
};
