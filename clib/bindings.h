// The shape that every C binding shares: arguments are read off the
// application and all checked, in argument order, before any is converted;
// the first failing check answers a new atom Z (opndfail) and nothing is
// called. C results come back as integer leaves: an int widened with its
// sign, a size_t or a pointer by its 64 bits (a null pointer is "0").
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/socket.h>
#include <initializer_list>
#include <optional>
#include <utility>

#include "builtins/operands.h"
#include "term/graph/term.h"

// True when all n arguments of an application of arity n are integers:
// bindsane with every kind ntgr.
bool bindints(Term app, int n);
// The conversions of a checked integer argument to C parameters: an int
// takes the low 32 bits, a size_t all 64.
int bindcint(Term p);
size_t bindsize(Term p);
// The bytes a text view holds from the address textcast gives: a byte
// string's bytes, NULs included, or a bracketed leaf's whole text. An
// integer is an address into memory the program owns, of no known size.
std::optional<size_t> bindroom(Term v);
// A transfer of `want` bytes from the view of argument k stays inside the
// value: a byte string or text shorter than that is refused, never read
// past its end.
bool bindfits(Term app, int n, int k, size_t want);

// The argument kinds of the C bindings: a text view, an integer (an address,
// a stream, a descriptor, a count or a character code) and a natural. A
// module may say `using enum Bindkind;` to name them in its lists.
enum class Bindkind { text, ntgr, ntrl };

// Checks every argument of an application of arity n against its kind, in
// argument order; the first that fails ends the check.
bool bindsane(Term app, const Bindkind* kinds, int n);
template <size_t n>
bool bindsane(Term app, const Bindkind (&kinds)[n]) {
    return bindsane(std::move(app), kinds, int(n));
}

// The conversions of checked argument k of an application of arity n. A
// view points into the argument's node, which the application keeps alive
// for the whole call.
const char* bindtext(Term app, int n, int k);
void* bindpntr(Term app, int n, int k);
int bindcint(Term app, int n, int k);
size_t bindsize(Term app, int n, int k);
// A socket-address length argument: the low 32 bits, as an int parameter.
socklen_t bindslen(Term app, int n, int k);

// The null address, where a row reads or writes a string or a buffer through
// a pointer: it is what getenv, strchr, malloc and the like answer for
// failure, and C leaves it undefined (the library would crash on it). Such a
// row calls nothing. bindnull serves the rows that have a failure value of
// their own: true for a null pointer, with errno set to EFAULT, the host's
// number for a bad address, and the row answers that value. bindnone serves
// the rows that have none: true when one of the listed arguments (text views
// or addresses that passed their checks) is the integer 0, errno untouched,
// and the row answers "Z". Only 0 is caught: another address that points
// nowhere stays the program's to get right.
bool bindnull(const void* p);
bool bindnone(Term app, int n, std::initializer_list<int> args);
