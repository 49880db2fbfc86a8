// Data values (`zits`): a bracketed text leaf, or a data pair (init, last)
// that appends its right child as one more item to the list of its left
// child. An item is a group "[...]" or one byte, which stands for the list
// its name in the character-name map spells; a raw newline stands for byte 0.
// Every walk here is iterative and linear in the text: no depth of nesting or
// length of a pair chain reaches the native stack. A text leaf is read within
// its allocation as the items that can be read from it: a group that is never
// closed ends with the text, and bytes after the outer closing bracket are no
// items, so an unbalanced or cut-short leaf answers defined values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/naturals.h"
#include "term/graph/term.h"

bool shotsane(Term t);
void shotseal(Term t);  // "shotsane(p)"
bool strdsane(Term t);
void strdseal(Term t);  // "strdsane(p)"

// The empty list: a text with no items ("[]"; a pair never is).
bool shotleaf(Term d);
bool shotnull(Term t);  // the same test, without the data assertion
bool shotsure(Term d);

// All items but the last, and the last item, of a list that is not empty
// ("!shotleaf(p)"). A pair gives its children; a text new leaves, a one-byte
// last item coming out as its name.
Term shotleft(Term d);
Term shotrght(Term d);

// The flat text: a leaf itself; a pair the left text without its "]", then
// the right text (or the byte whose name it is) and "]".
Term shotflat(Term d);
std::string shotbody(Term d);  // the flat text without its first and last byte
Term shothull(std::string s);  // "[" + s + "]"
// Bodies in unsigned byte order, read from the two values side by side
// without building their flat texts: two parts found equal are passed over
// whole where the values meet them again.
bool shotless(Term a, Term b);
bool shotgteq(Term a, Term b);
bool shotsame(Term a, Term b);  // equal bodies

// The size of the text with its last items written as groups, taken from the
// header when it is cached there and cached there once measured; INT64_MAX
// for every size from there up. shotwide is the exact size as an integer
// leaf, of any length. Both measure a part that the value shares once.
int64_t shotrank(Term d);
Term shotwide(Term d);
int64_t shotspan(Term d);  // the number of items
Term shotroll(Term d);     // the items of the flat text in reverse order
// r with the item at a replaced by x (a from -n to n - 1, a negative index
// counting from the end), or the leaf "Z".
Term shotwith(int64_t a, Term x, Term r);
// Item a of d, 0 <= a < shotspan(d) ("a>=0", "a<n"): the right child of a
// pair on the left spine, or an item of the text at its bottom, a group as
// written and a byte as its name.
Term shotitem(int64_t a, Term d);
// One text of the n items of d that follow its first s items, taken from the
// flat text, groups whole; s + n <= shotspan(d) ("s+n<=n").
Term shotcuts(int64_t s, int64_t n, Term d);

// The cell list: K for the empty list, else ((J A) B), A the cell list of
// all items but the last and B that of the last item.
Term shotjays(Term d);
// The normal form: a list whose last item is a character flat, any other
// list the pair of the normal forms of its init and of its last item.
Term shotlots(Term d);
// The byte of the first item: "[p]", "[q]" and "[r]" give newline, "[" and
// "]"; the empty list and any other group "!".
unsigned char strdchar(Term d);
BigNatural shottwin(Term d);  // the pairing code of the tree of lists
Term shotnumb(Term d);        // the number leaf of that code plus one
