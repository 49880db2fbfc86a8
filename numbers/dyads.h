// Dyadic numbers: signed dyadic digit strings (ratl) and the Dyad terms the
// builtins see (dyad). A Dyad is a leaf "00" + the number text of its
// digits' bits N (the number text of 4N + 3), or a bit list ((J K) rest)
// with the same bits. "00" is the undefined value and "000" zero. Negation
// keeps both fixed; results are always new leaves.
#pragma once

#include <string>
#include <string_view>

#include "numbers/dyadstrings.h"
#include "term/graph/term.h"

bool ratlnans(std::string_view d);
bool ratlnill(std::string_view d);
bool ratlsign(std::string_view d);  // false for negative and undefined values
DyadicDigits ratlposi(DyadicDigits d);
// The negation: the sign flag inverted, except that zero and the undefined
// value stay as they are (x - 0 is x and x - undefined is undefined).
DyadicDigits ratlflop(DyadicDigits d);
DyadicDigits ratlmark(bool s, DyadicDigits d);
DyadicDigits& ratlwrit(int64_t e, bool b, DyadicDigits& d);
// The undefined value absorbs; zero is neutral; x + (-x) is zero.
DyadicDigits ratlplus(std::string_view a, std::string_view b);
Term ratldyad(std::string_view d);

// The shallow shape test, on two bytes of a leaf or the first two cells of
// a list; the value-kind letter of dyads rests on the same test.
bool dyadsane(Term p);
void dyadseal(Term p);  // "dyadsane(p)"
// The digits of a dyad, trimmed. A term that passed the shape test but
// breaks further down ("00x", a cell gone wrong deeper in the list) reads
// as the undefined value, so it never stops the process.
DyadicDigits dyadrake(Term p);
Term dyadplus(Term a, Term b);
Term dyaddash(Term a, Term b);
Term dyadflop(Term a);
// Dyads compare by value; the undefined dyad lies below every other one and
// is equal to itself.
bool dyadless(Term a, Term b);
bool dyadgteq(Term a, Term b);
// Dyads have no product, quotient, remainder or power: the leaf "Z".
Term dyadcent(Term a, Term b);
Term dyadmult(Term a, Term b);
Term dyadover(Term a, Term b);
Term dyadpowa(Term a, Term b);
bool dyadsnap(Term a);  // the sign flag
