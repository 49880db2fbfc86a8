// Replay plans: the steps of one substitution's walk over a definition's
// body, recorded once (semarecord) and carried out again at every use with
// the arguments of that use, which gives what the substitution gives. A
// plan holds the body's nodes as they are and is good while the body is
// held unchanged. It keeps one encoding of the walk, its steps, and what
// replays have taught it: the header of every pair it builds, for values of
// the kinds it learned them with, and which parts of its result's spine
// the step loop would take apart at once. One replay runs at a time (a
// second one started inside it stops the process).
#pragma once

#include <cstdint>
#include <vector>

#include "term/eval/plans.h"
#include "term/eval/substitution.h"
#include "term/graph/term.h"

// All that the annotation of the pairs a substitution builds reads of a
// value put in, as one word: its header without the count, and for a leaf
// whether it is a number (whose field, its length, is read as nothing) or a
// list (whose field is its data size). 0 for a value not annotated yet, or
// one whose letters those pairs' tests would look at (one not semasafe).
inline uint64_t semakind(const Node* v) {
    if (!nodetagd(v) || !semasafe(v)) return 0;
    uint64_t kind = v->head & ~nodecntmask;
    if (nodegetu(v)) {
        char c = nodetext(v)[0];
        if (c >= '0' && c <= '9') return (kind & ~(nodesmask << nodesshift)) | 1;
        if (c == '[') return kind | 1;
    }
    return kind;
}

// The pairing steps of the spine that the step loop takes apart: a pair of
// the last two results, and a node kept or a value marked as taken by a
// pair (steptakes), marked so instead.
constexpr uintptr_t stepcutmate = 3, stepcuttakes = 6;

void semaplan(Node* q, uint64_t keys, SemaPlan& plan);
// The substitution of values into the plan's body.
Term semaplay(SemaPlan& plan, Node* const* values);

// A replay in parts, for the step loop: whether the plan knows its spine
// and the headers for values of these kinds, and has a head part to answer.
bool semaparts(const SemaPlan& plan, Node* const* values);
// Then the head part, with a reference for the caller: fire's answer for
// the head part's two operands when it gives one (the caller gives fire
// only for a head whose application to two values fires at once to that
// answer), else the head part made.
Node* semahead(const SemaPlan& plan, Node* const* values, Node* (*fire)(Node*, Node*));
// And the right part i (1 to split) of the spine, made alone, with a
// reference for the caller. A part that is never asked for is never made.
Node* semapart(const SemaPlan& plan, Node* const* values, size_t i);
