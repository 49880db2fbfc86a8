#include "clib/addresses.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"

namespace {

// The size of the one message buffer that gai_strerror fills.
constexpr size_t addrmesgsize = 1024;

char* addrchar(Term app, int n, int k) { return static_cast<char*>(bindpntr(app, n, k)); }
// The message of a resolution error code lives in one process-wide buffer,
// all zero before the first call; every call overwrites it, cut to the
// buffer's size and always NUL-terminated.
char* addrmesg() {
    static char buffer[addrmesgsize];
    return buffer;
}

// getaddrinfo and freeaddrinfo check nothing of their own, but only an
// integer can be read as an address: any other value answers Z. A null
// node, service or hints is the library's to take; a null result cell,
// which it would write through, answers EAI_SYSTEM with errno EFAULT.
Term addrgetaddrinfo(Term app) {
    if (!bindints(app, 4)) return opndfail();
    auto* result = static_cast<addrinfo**>(bindpntr(app, 4, 4));
    if (bindnull(result)) return ntgrleaf(EAI_SYSTEM);
    return ntgrleaf(::getaddrinfo(addrchar(app, 4, 1), addrchar(app, 4, 2),
                                  static_cast<const addrinfo*>(bindpntr(app, 4, 3)), result));
}

Term addrfreeaddrinfo(Term app) {
    if (!bindints(app, 1)) return opndfail();
    ::freeaddrinfo(static_cast<addrinfo*>(bindpntr(app, 1, 1)));
    return bindunit();
}

Term addrgetnameinfo(Term app) {
    if (!bindints(app, 7)) return opndfail();
    return ntgrleaf(::getnameinfo(static_cast<const sockaddr*>(bindpntr(app, 7, 1)), bindslen(app, 7, 2),
                                  addrchar(app, 7, 3), bindslen(app, 7, 4), addrchar(app, 7, 5),
                                  bindslen(app, 7, 6), bindcint(app, 7, 7)));
}

Term addrgaistrerror(Term app) {
    if (!bindints(app, 1)) return opndfail();
    char* buffer = addrmesg();
    std::strncpy(buffer, ::gai_strerror(bindcint(app, 1, 1)), addrmesgsize - 1);
    buffer[addrmesgsize - 1] = 0;
    return bindaddr(buffer);
}

// A null text or record (the integer 0) answers the failure value -1, or
// "0" for inet_ntop, with errno EFAULT, and the library is not asked.
Term addrinetpton(Term app) {
    if (!bindints(app, 3)) return opndfail();
    const char* text = addrchar(app, 3, 2);
    void* record = bindpntr(app, 3, 3);
    if (bindnull(text) || bindnull(record)) return ntgrleaf(-1);
    return ntgrleaf(::inet_pton(bindcint(app, 3, 1), text, record));
}

// The buffer size is 64 bits wide; one beyond what the host's size type
// holds is no smaller than the largest, so it is passed as that.
Term addrinetntop(Term app) {
    if (!bindints(app, 4)) return opndfail();
    const void* record = bindpntr(app, 4, 2);
    char* text = addrchar(app, 4, 3);
    if (bindnull(record) || bindnull(text)) return bindaddr(nullptr);
    uint64_t size = bindsize(app, 4, 4);
    socklen_t most = std::numeric_limits<socklen_t>::max();
    return bindaddr(::inet_ntop(bindcint(app, 4, 1), record, text, size > most ? most : socklen_t(size)));
}

// The swaps take the low 32 or 16 bits of their integer, unsigned.
uint32_t addrlow32(Term app) { return uint32_t(bindsize(app, 1, 1)); }
uint16_t addrlow16(Term app) { return uint16_t(bindsize(app, 1, 1)); }

Term addrhtonl(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntgrleaf(int64_t(htonl(addrlow32(app))));
}

Term addrhtons(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntgrleaf(int64_t(htons(addrlow16(app))));
}

Term addrntohl(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntrlleaf(ntohl(addrlow32(app)));
}

Term addrntohs(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntrlleaf(ntohs(addrlow16(app)));
}

Term addraddrinfo(Term) { return ntgrleaf(int64_t(sizeof(addrinfo))); }
Term addrafunspec(Term) { return ntgrleaf(AF_UNSPEC); }
Term addraipassive(Term) { return ntgrleaf(AI_PASSIVE); }

}  // namespace

void addrrows(BuiltinTable& table) {
    regsputs(table, "getaddrinfo", 4, addrgetaddrinfo);
    regsputs(table, "freeaddrinfo", 1, addrfreeaddrinfo);
    regsputs(table, "getnameinfo", 7, addrgetnameinfo);
    regsputs(table, "gai_strerror", 1, addrgaistrerror);
    regsputs(table, "inet_pton", 3, addrinetpton);
    regsputs(table, "inet_ntop", 4, addrinetntop);
    regsputs(table, "htonl", 1, addrhtonl);
    regsputs(table, "htons", 1, addrhtons);
    regsputs(table, "ntohl", 1, addrntohl);
    regsputs(table, "ntohs", 1, addrntohs);
    regsputs(table, "addrinfo", 0, addraddrinfo);
    regsputs(table, "af_unspec", 0, addrafunspec);
    regsputs(table, "ai_passive", 0, addraipassive);
}
