// The table of signal handlers and the host handler. A signal's delivery only
// records it and asks the step loop for its attention (evalwake); the loop
// then drains what was recorded between two steps, through the hook this
// module installs (evalhook), so a handler never meets the tables in the
// middle of a reduction.
#pragma once

#include <csignal>

#include "term/graph/term.h"

constexpr int signalslots = 32;

// One slot per signal number; a slot once filled is replaced, never emptied.
struct SignalTable {
    Term* slot[signalslots] = {};
};

SignalTable& bothsigt();
// The host handler: records the signal; numbers outside the table are ignored.
void bothsigh(int n);

// Signals recorded by bothsigh and not yet handled, one bit per number.
extern volatile sig_atomic_t bothsigpend;
// Runs the handler of every recorded signal, through the given evaluator.
void bothsigdrain(Term (*evaluate)(Term));
// Installs the drain of recorded signals, through evalnode, as the step
// loop's hook; done whenever a handler is set.
void bothsighook();
