// Updating, slicing and joining: cork (one element replaced), into (a slice),
// tail (a byte string without its last byte), cats (two values of one kind
// joined) and flip (a value reversed), over the elements that look reads.
// cork on a byte string and tail change the byte-string leaf in place, and
// answer it, only when no other term can reach it (editsole); every other
// path builds a new term and leaves its arguments as they were.
#pragma once

#include "builtins/table.h"

void editrows(BuiltinTable& table);

Term editcork(Term app);
Term editinto(Term app);
Term edittail(Term app);
Term editcats(Term app);
Term editflip(Term app);

// True when x, the application's own last argument, is seen by nothing but
// this call: the builtin holds the application's only reference, and x is
// held by the application, the evaluator's argument list and the builtin's
// one handle. A value bound in a definition, interned as an atom, or reached
// through an application that is shared shows more, and stays unchanged.
bool editsole(const Term& app, const Term& x);
