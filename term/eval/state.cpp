/*
 * Function-local statics build each frame leaf on first call, so initialisation order cannot
 * matter.
 */
#include "term/eval/state.h"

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

// The escaped literal is a single backslash.
const Term& kontlamb() {
    static const Term leaf("\\");
    return leaf;
}
