// The descriptor-set record of the host's socket layer (fd_set) and the
// operations on it. The one builtin fd_set answers the record's size, so
// that a program can allocate a set; the others have the builtin shape but
// no rows. A set is program memory at the address given, read and written
// by the host's own macros alone, and only for a socket the record has a
// place for (0 to FD_SETSIZE - 1): the macros do not check their index.
#pragma once

#include "builtins/table.h"

void fdserows(BuiltinTable& table);

// fd_add, fd_clr and fd_isset (socket, set), fd_zero (set). Every argument
// is an integer; a socket and an address take all 64 bits of theirs. A
// socket outside 0 to FD_SETSIZE - 1 leaves the set as it is: adding and
// removing answer "I", the membership test 0.
Term fdseadd(Term app);
Term fdseclr(Term app);
// Non-zero when the socket is in the set, 0 when it is not.
Term fdseisset(Term app);
Term fdsezero(Term app);
// select (count, read set, write set, exception set, time-out record): the
// count an int, the sets and the host's time-value record addresses, 0 for
// none (with no time-out it waits until a socket is ready). Each given set
// keeps only its ready sockets; the answer is the host's: the number of
// ready sockets, 0 when the time-out passed first, -1 with errno set.
Term fdseselect(Term app);
// fd_setsize, how many sockets a set can hold, and socklen_t, the width in
// bytes of a socket-address length.
Term fdsesetsize(Term app);
Term fdsesocklen(Term app);
