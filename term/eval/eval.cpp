/*
 * Evaluates terms by packing them into a state and stepping it, with fastmode choosing the loop.
 */
#include "term/eval/eval.h"

#include "term/eval/machine.h"
#include "term/eval/rules.h"
#include "term/eval/shortcuts.h"
#include "term/eval/state.h"
#include "term/eval/steps.h"

Term evalnode(Term e) { return evalloop(statinit(std::move(e))); }

Term evalloop(Term state) {
    // Stays alive until the chosen loop has returned, then closes the run.
    MachineRun run;
    if (fastmode) return fastloop(std::move(state));
    return steps::steploop(std::move(state), [](Kont&, Term&) { return false; });
}

Term evalstep(Term state) { return statstep(std::move(state), steps::evalturn); }

void evalwake() { mach.pend = 1; }

// Keeps one drain: a later call replaces the earlier.
void evalhook(void (*drain)()) { mach.drain = drain; }
