#include "clib/sockets.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"

namespace {

using enum Bindkind;

// The typed conversions of checked arguments. A descriptor, a C int, takes
// the low 32 bits of its integer, as do the int lengths and flags; records,
// cells and buffers take all 64.
sockaddr* sockrecd(Term app, int n, int k) { return static_cast<sockaddr*>(bindpntr(app, n, k)); }
socklen_t* sockcell(Term app, int n, int k) { return static_cast<socklen_t*>(bindpntr(app, n, k)); }

// A byte count of a transfer or a name buffer is a C int at the socket
// layer's interface. A negative one is refused as that interface refuses it
// (-1, errno EINVAL) instead of being passed on as a size of nearly 2^64
// bytes, which would let the host write as much as arrives past any buffer.
bool socknega(int count) {
    if (count >= 0) return false;
    errno = EINVAL;
    return true;
}

// The count of send and sendto decides how many bytes go, NULs included,
// but never more than a byte string or a text holds: a longer (or negative)
// count answers Z with nothing sent. An integer address passes unchecked.
bool sockfits(Term app, int n, int count) { return bindfits(app, n, 2, size_t(int64_t(count))); }

Term sockint(int64_t v) { return ntgrleaf(v); }

Term socksocket(Term app) {
    if (!bindints(app, 3)) return opndfail();
    return sockint(::socket(bindcint(app, 3, 1), bindcint(app, 3, 2), bindcint(app, 3, 3)));
}

Term sockbind(Term app) {
    if (!bindints(app, 3)) return opndfail();
    return sockint(::bind(bindcint(app, 3, 1), sockrecd(app, 3, 2), bindslen(app, 3, 3)));
}

Term sockconnect(Term app) {
    if (!bindints(app, 3)) return opndfail();
    return sockint(::connect(bindcint(app, 3, 1), sockrecd(app, 3, 2), bindslen(app, 3, 3)));
}

Term socklisten(Term app) {
    if (!bindints(app, 2)) return opndfail();
    return sockint(::listen(bindcint(app, 2, 1), bindcint(app, 2, 2)));
}

Term sockaccept(Term app) {
    if (!bindints(app, 3)) return opndfail();
    return sockint(::accept(bindcint(app, 3, 1), sockrecd(app, 3, 2), sockcell(app, 3, 3)));
}

Term sockshutdown(Term app) {
    if (!bindints(app, 2)) return opndfail();
    return sockint(::shutdown(bindcint(app, 2, 1), bindcint(app, 2, 2)));
}

Term sockclosesocket(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return sockint(::close(bindcint(app, 1, 1)));
}

Term sockgetpeername(Term app) {
    if (!bindints(app, 3)) return opndfail();
    return sockint(::getpeername(bindcint(app, 3, 1), sockrecd(app, 3, 2), sockcell(app, 3, 3)));
}

Term sockrecv(Term app) {
    if (!bindints(app, 4)) return opndfail();
    int count = bindcint(app, 4, 3);
    if (socknega(count)) return sockint(-1);
    return sockint(::recv(bindcint(app, 4, 1), bindpntr(app, 4, 2), size_t(count), bindcint(app, 4, 4)));
}

Term sockrecvfrom(Term app) {
    if (!bindints(app, 6)) return opndfail();
    int count = bindcint(app, 6, 3);
    if (socknega(count)) return sockint(-1);
    return sockint(::recvfrom(bindcint(app, 6, 1), bindpntr(app, 6, 2), size_t(count), bindcint(app, 6, 4),
                              sockrecd(app, 6, 5), sockcell(app, 6, 6)));
}

Term socksend(Term app) {
    if (!bindsane(app, {ntgr, text, ntgr, ntgr})) return opndfail();
    int count = bindcint(app, 4, 3);
    if (!sockfits(app, 4, count)) return opndfail();
    if (socknega(count)) return sockint(-1);
    return sockint(
        ::send(bindcint(app, 4, 1), bindtext(app, 4, 2), size_t(count), bindcint(app, 4, 4)));
}

Term socksendto(Term app) {
    if (!bindsane(app, {ntgr, text, ntgr, ntgr, ntgr, ntgr})) return opndfail();
    int count = bindcint(app, 6, 3);
    if (!sockfits(app, 6, count)) return opndfail();
    if (socknega(count)) return sockint(-1);
    return sockint(::sendto(bindcint(app, 6, 1), bindtext(app, 6, 2), size_t(count),
                            bindcint(app, 6, 4), sockrecd(app, 6, 5), bindslen(app, 6, 6)));
}

Term socksetsockopt(Term app) {
    if (!bindints(app, 5)) return opndfail();
    return sockint(::setsockopt(bindcint(app, 5, 1), bindcint(app, 5, 2), bindcint(app, 5, 3),
                                bindpntr(app, 5, 4), bindslen(app, 5, 5)));
}

// The other rows hand their addresses to the socket layer, which answers a
// null one itself (EFAULT, or no address wanted where the call allows it);
// gethostname copies into its buffer in the library, so a null buffer
// answers -1 with EFAULT without the call.
Term sockgethostname(Term app) {
    if (!bindints(app, 2)) return opndfail();
    char* buffer = static_cast<char*>(bindpntr(app, 2, 1));
    int size = bindcint(app, 2, 2);
    if (socknega(size) || bindnull(buffer)) return sockint(-1);
    return sockint(::gethostname(buffer, size_t(size)));
}

Term socksockstream(Term) { return sockint(SOCK_STREAM); }

}  // namespace

void sockrows(BuiltinTable& table) {
    regsputs(table, "socket", 3, socksocket);
    regsputs(table, "bind", 3, sockbind);
    regsputs(table, "connect", 3, sockconnect);
    regsputs(table, "listen", 2, socklisten);
    regsputs(table, "accept", 3, sockaccept);
    regsputs(table, "shutdown", 2, sockshutdown);
    regsputs(table, "closesocket", 1, sockclosesocket);
    regsputs(table, "getpeername", 3, sockgetpeername);
    regsputs(table, "recv", 4, sockrecv);
    regsputs(table, "recvfrom", 6, sockrecvfrom);
    regsputs(table, "send", 4, socksend);
    regsputs(table, "sendto", 6, socksendto);
    regsputs(table, "setsockopt", 5, socksetsockopt);
    regsputs(table, "gethostname", 2, sockgethostname);
    regsputs(table, "sock_stream", 0, socksockstream);
}
