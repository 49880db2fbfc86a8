#include "term/eval/eval.h"

#include "term/eval/rules.h"
#include "term/eval/shortcuts.h"
#include "term/eval/state.h"
#include "term/eval/steps.h"


#ifdef ZORV_FUZZING
int64_t evalfuel = 0;
#endif

volatile sig_atomic_t evalpend = 0;
void (*evaldrain)() = nullptr;

Term evalnode(Term e) {
    evaldeep(1);
    Term out = evalloop(statinit(std::move(e)));
    evaldeep(-1);
    return out;
}

Term evalloop(Term state) {
    if (fastmode) return fastloop(std::move(state));
    return steps::steploop(std::move(state), [](Kont&, Term&) { return false; });
}

Term evalstep(Term state) { return statstep(std::move(state), steps::evalturn); }
