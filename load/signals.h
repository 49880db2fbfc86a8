// The table of signal handlers and the host handler. A signal's delivery only
// records it; the evaluator runs the handler between steps, so a handler never
// meets the tables in the middle of a reduction.
#pragma once

#include <csignal>

#include "term/term.h"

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
