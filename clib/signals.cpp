#include "clib/signals.h"

#include <string>

#include "term/eval/eval.h"

SignalTable& bothsigt() {
    static SignalTable* table = new SignalTable;
    return *table;
}

volatile sig_atomic_t bothsigpend = 0;

void bothsigh(int n) {
    if (n < 0 || n >= signalslots) return;
    bothsigpend = bothsigpend | int(1u << n);
    evalwake();
}

void bothsigdrain(Term (*evaluate)(Term)) {
    // The loop has taken back its request before it calls here, so a signal
    // recorded from here on is seen by the loop below, or asks again.
    while (bothsigpend) {
        int pending = bothsigpend;
        int n = __builtin_ctz(unsigned(pending));
        bothsigpend = bothsigpend & ~int(1u << n);
        Term* handler = bothsigt().slot[n];
        if (!handler) continue;
        evaluate(handler->apply(Term(std::to_string(n))));
    }
}

void bothsighook() {
    evalhook([] { bothsigdrain(evalnode); });
}
