/*
 * Signal deliveries set bits in one shared word, which bothsigdrain later turns into handler
 * evaluations.
 */
#include "load/signals.h"

#include <string>

SignalTable& bothsigt() {
    static SignalTable* table = new SignalTable;
    return *table;
}

volatile sig_atomic_t bothsigpend = 0;

void bothsigh(int n) {
    if (n < 0 || n >= signalslots) return;
    bothsigpend = bothsigpend | int(1u << n);
}

void bothsigdrain(Term (*evaluate)(Term)) {
    while (bothsigpend) {
        int pending = bothsigpend;
        // Lowest number first: pending 6 gives 1.
        int n = __builtin_ctz(unsigned(pending));
        // Cleared before evaluation, so a repeat arriving while the handler runs gets another
        // pass.
        bothsigpend = bothsigpend & ~int(1u << n);
        Term* handler = bothsigt().slot[n];
        if (!handler) continue;
        evaluate(handler->apply(Term(std::to_string(n))));
    }
}
