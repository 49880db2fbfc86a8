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

// The steps of one part of a result's spine, [step, end), and the index of
// the header of its first pair.
struct PlanPart {
    uint32_t step;
    uint32_t end;
    uint32_t head;
};

struct SemaPlan {
    // The walk's steps (semarecord's encoding). Once the spine is known, the
    // pairing steps of the spine's pairs that the step loop takes apart are
    // marked (stepcutmate, stepcuttakes): a plain replay makes them as any other, a replay of
    // parts does not.
    std::vector<uintptr_t> steps;
    uint64_t keys = 0;  // the letters substituted
    // The header (with its count of 1) of each pair the steps build, in the
    // order they are built, learned on a replay whose values all had a kind,
    // and those kinds by letter; a later replay with values of the same kinds
    // writes them as they are.
    std::vector<uint64_t> heads;
    uint64_t kinds[26] = {};
    // The pairs of the result's spine that the step loop takes apart as soon
    // as it meets them (those of arity below zero, from the top down): their
    // number, and the right part of each, the innermost first. The spine's
    // innermost left part that is left is the head part.
    size_t split = 0;
    std::vector<PlanPart> parts;
    // When the head part is (f a) b, f a leaf kept and a and b nodes kept or
    // values, made by the first three steps: f.
    Node* headop = nullptr;
};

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
