// The step loop's shortcuts: places where the loop takes several of the
// plain steps of term/eval/eval and term/eval/rules at once, or takes one without
// building what that step would build only to take it apart again. Each
// keeps one law: it gives the same terms, the same reference counts and
// the same annotations as the plain steps it replaces, and it runs only
// where those steps are certain to come next. Nothing else in the
// evaluator knows of them: the loop asks one dispatcher before each plain
// step, and the switch fastmode (term/eval/machine.h) turns them all off
// (the build option ZORV_PLAIN_STEPS for good), so that every program can
// be run both ways and the answers compared.
#pragma once

#include "term/eval/machine.h"
#include "term/eval/state.h"
#include "term/graph/term.h"

// The step loop of term/eval/steps with the shortcuts' dispatcher, fastturn,
// asked before each plain step: it takes one or more plain steps at once
// where a shortcut is certain, and otherwise leaves the state to the plain
// step. What the shortcuts know of the tables (what head leaves name,
// whether T is the prelude's own) is the machine's (term/eval/machine.h),
// good from the open of the outermost run to its close. The caller has
// opened the run.
Term fastloop(Term state);
