// A replay plan as data: the steps of one substitution's walk over a
// definition's body, and what replays have learned of them (term/eval/replay
// records and carries them out). Apart from the replays, so that the head
// memos of the machine (term/eval/machine.h) can hold plans by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "term/graph/node.h"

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
    // marked (stepcutmate, stepcuttakes): a plain replay makes them as any
    // other, a replay of parts does not.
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
