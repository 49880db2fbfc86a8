// Conversions across the line between exact numbers and doubles: integers
// and naturals to the nearest double, any number to a real, a real to the
// dyad of exactly its value, and a dyad to a double truncated toward zero.
// A dyad out of the double's range, and the undefined dyad, give the NaN of
// truenans; the infinities, the NaNs and -0.0 give the undefined dyad.
#pragma once

#include "term/graph/term.h"

Term ntgrtrue(Term p);  // "ntgrsane(p)"
Term ntrltrue(Term p);  // "ntrlsane(p)"
// A real (the same node), an integer or a dyad as a real; any other kind is
// an internal fault (tag "truecast").
Term truecast(Term p);
Term truedyad(Term p);  // "truesane(p)"
Term dyadtrue(Term p);  // "dyadsane(p)"
