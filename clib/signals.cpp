#include "clib/signals.h"

#include <string>

#include "term/eval/eval.h"
#include "term/eval/steps.h"

SignalTable& bothsigt() {
    static SignalTable* table = new SignalTable;
    return *table;
}

volatile sig_atomic_t bothsigpend = 0;

void bothsigh(int n) {
    if (n < 0 || n >= signalslots) return;
    bothsigpend = bothsigpend | int(1u << n);
    evalpend = 1;
}

void bothsigdrain(Term (*evaluate)(Term)) {
    // A signal recorded from here on is seen by the loop below, or asks
    // again for the loop's attention.
    evalpend = 0;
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
    evaldrain = [] { bothsigdrain(evalnode); };
}
