#include "clib/descriptorsets.h"

#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstdint>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"

namespace {

// The body that the row fd_set reaches.
Term fdsetbytes(Term) { return ntgrleaf(int64_t(sizeof(fd_set))); }

fd_set* fdserecd(Term app, int n, int k) { return static_cast<fd_set*>(bindpntr(app, n, k)); }

// The socket of argument 1, all 64 bits of it, when the host's record has a
// place for it; -1 for any other, which the record's macros would look for
// past the record's end (a descriptor whose low 32 bits alone are in range
// included).
int fdsesock(Term app, int n) {
    int64_t s = ntgrlong(regsargu(app, n, 1));
    return s >= 0 && s < FD_SETSIZE ? int(s) : -1;
}

}  // namespace

Term fdseadd(Term app) {
    if (!bindints(app, 2)) return opndfail();
    if (int s = fdsesock(app, 2); s >= 0) FD_SET(s, fdserecd(app, 2, 2));
    return bindunit();
}

Term fdseclr(Term app) {
    if (!bindints(app, 2)) return opndfail();
    if (int s = fdsesock(app, 2); s >= 0) FD_CLR(s, fdserecd(app, 2, 2));
    return bindunit();
}

Term fdseisset(Term app) {
    if (!bindints(app, 2)) return opndfail();
    int s = fdsesock(app, 2);
    return ntgrleaf(s >= 0 ? int(FD_ISSET(s, fdserecd(app, 2, 2))) : 0);
}

Term fdsezero(Term app) {
    if (!bindints(app, 1)) return opndfail();
    FD_ZERO(fdserecd(app, 1, 1));
    return bindunit();
}

Term fdseselect(Term app) {
    if (!bindints(app, 5)) return opndfail();
    return ntgrleaf(::select(bindcint(app, 5, 1), fdserecd(app, 5, 2), fdserecd(app, 5, 3), fdserecd(app, 5, 4),
                             static_cast<timeval*>(bindpntr(app, 5, 5))));
}

Term fdsesetsize(Term) { return ntgrleaf(int64_t(FD_SETSIZE)); }

Term fdsesocklen(Term) { return ntgrleaf(int64_t(sizeof(socklen_t))); }

void fdserows(BuiltinTable& table) { regsputs(table, "fd_set", 0, fdsetbytes); }
