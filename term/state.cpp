#include "term/state.h"

const Term& kontvoid() {
    static const Term leaf("I");
    return leaf;
}

const Term& kontbind() {
    static const Term leaf("B");
    return leaf;
}

const Term& kontswap() {
    static const Term leaf("T");
    return leaf;
}

const Term& kontlamb() {
    // Escaped, the literal is one backslash byte.
    static const Term leaf("\\");
    return leaf;
}

Term kontpops(Term k, Term v) {
    SURE(k.p(), "q.p()");
    SURE(k.q().p(), "q.q().p()");
    SURE(k.q().q().t() == 'B', "q.q().q().t()=='B'");
    return statmake(k.q().r(), selfmate(k.r(), std::move(v)));
}
