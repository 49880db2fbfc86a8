#include "clib/descriptorsets.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

using Operation = Term (*)(Term);

// An operation called as the evaluator would call a builtin of that name.
Term opcall(Operation op, const char* name, const std::vector<Term>& args) {
    Term app(name);
    for (const Term& a : args) app = app(a);
    return op(app);
}

Term add(int64_t s, fd_set* set) { return opcall(fdseadd, "fd_add", {ntgrleaf(s), addrterm(set)}); }
Term clr(int64_t s, fd_set* set) { return opcall(fdseclr, "fd_clr", {ntgrleaf(s), addrterm(set)}); }
Term isset(int64_t s, fd_set* set) { return opcall(fdseisset, "fd_isset", {ntgrleaf(s), addrterm(set)}); }
Term zero(fd_set* set) { return opcall(fdsezero, "fd_zero", {addrterm(set)}); }
Term selectread(int count, fd_set* read, timeval* limit) {
    return opcall(fdseselect, "select", {ntgrleaf(count), addrterm(read), Term("0"), Term("0"), addrterm(limit)});
}

// Every wait in these tests ends within this many milliseconds.
constexpr int waitlimit = 5000;

// Two datagram sockets on the loopback address, the second connected to
// the first, so that what it sends waits to be read on the first. Both are
// closed at the end of the test.
struct Loopback {
    int a = ::socket(AF_INET, SOCK_DGRAM, 0);
    int b = ::socket(AF_INET, SOCK_DGRAM, 0);
    Loopback() {
        sockaddr_in here{};
        here.sin_family = AF_INET;
        here.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof here;
        EXPECT_EQ(::bind(a, reinterpret_cast<sockaddr*>(&here), size), 0);
        EXPECT_EQ(::getsockname(a, reinterpret_cast<sockaddr*>(&here), &size), 0);
        EXPECT_EQ(::connect(b, reinterpret_cast<sockaddr*>(&here), size), 0);
    }
    ~Loopback() {
        ::close(a);
        ::close(b);
    }
    // Sends one datagram to a and waits, bounded, until it can be read.
    bool arrive() const {
        pollfd p{a, POLLIN, 0};
        return ::send(b, "ping", 4, 0) == 4 && ::poll(&p, 1, waitlimit) == 1;
    }
};

// A set record between two guard stretches, so that a write past either end
// of the record shows.
struct Guarded {
    unsigned char before[64];
    fd_set set;
    unsigned char after[64];
    Guarded() { std::memset(static_cast<void*>(this), 0x5a, sizeof *this); }
    bool same(const Guarded& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

TEST(DescriptorSetBindings, SizesOfTheHostsRecords) {
    EXPECT_EQ(callrow("fd_set", {}).u(), ntgrleaf(int64_t(sizeof(fd_set))).u());
    EXPECT_EQ(opcall(fdsesetsize, "fd_setsize", {}).u(), ntgrleaf(FD_SETSIZE).u());
    EXPECT_EQ(opcall(fdsesocklen, "socklen_t", {}).u(), ntgrleaf(int64_t(sizeof(socklen_t))).u());
    for (const char* name :
         {"fd_add", "fd_clr", "fd_isset", "fd_zero", "select", "fdsetbytes", "fd_setsize", "socklen_t"})
        EXPECT_FALSE(regstabl().count(name)) << name;
}

// The operations work the host's record as its own macros do.
TEST(DescriptorSetBindings, TwoSocketsAddedTestedClearedEmptied) {
    Loopback pair;
    ASSERT_GE(pair.a, 0);
    ASSERT_GE(pair.b, 0);
    Guarded g;
    const Guarded fresh = g;
    EXPECT_EQ(zero(&g.set).u(), "I");
    fd_set host;
    FD_ZERO(&host);
    EXPECT_EQ(std::memcmp(&g.set, &host, sizeof host), 0);

    EXPECT_EQ(add(pair.a, &g.set).u(), "I");
    EXPECT_NE(isset(pair.a, &g.set).u(), "0");
    EXPECT_EQ(isset(pair.b, &g.set).u(), "0");
    EXPECT_EQ(add(pair.b, &g.set).u(), "I");
    FD_SET(pair.a, &host);
    FD_SET(pair.b, &host);
    EXPECT_EQ(std::memcmp(&g.set, &host, sizeof host), 0);
    // Adding a member again changes nothing.
    EXPECT_EQ(add(pair.a, &g.set).u(), "I");
    EXPECT_EQ(std::memcmp(&g.set, &host, sizeof host), 0);

    EXPECT_EQ(clr(pair.a, &g.set).u(), "I");
    EXPECT_EQ(isset(pair.a, &g.set).u(), "0");
    EXPECT_NE(isset(pair.b, &g.set).u(), "0");
    // Removing a socket that is not in the set changes nothing.
    EXPECT_EQ(clr(pair.a, &g.set).u(), "I");
    FD_CLR(pair.a, &host);
    EXPECT_EQ(std::memcmp(&g.set, &host, sizeof host), 0);

    EXPECT_EQ(zero(&g.set).u(), "I");
    EXPECT_EQ(isset(pair.a, &g.set).u(), "0");
    EXPECT_EQ(isset(pair.b, &g.set).u(), "0");
    EXPECT_TRUE(std::memcmp(g.before, fresh.before, sizeof g.before) == 0 &&
                std::memcmp(g.after, fresh.after, sizeof g.after) == 0);
}

// With a zero time-out select answers at once: the socket with a datagram
// waiting stays in the read set, the other one leaves it.
TEST(DescriptorSetBindings, SelectWithoutWaiting) {
    Loopback pair;
    ASSERT_GE(pair.a, 0);
    ASSERT_GE(pair.b, 0);
    ASSERT_TRUE(pair.arrive());
    int count = std::max(pair.a, pair.b) + 1;
    fd_set read;
    timeval none{0, 0};

    FD_ZERO(&read);
    FD_SET(pair.a, &read);
    FD_SET(pair.b, &read);
    EXPECT_EQ(selectread(count, &read, &none).u(), "1");
    EXPECT_TRUE(FD_ISSET(pair.a, &read));
    EXPECT_FALSE(FD_ISSET(pair.b, &read));

    FD_ZERO(&read);
    FD_SET(pair.b, &read);
    EXPECT_EQ(selectread(count, &read, &none).u(), "0");
    EXPECT_FALSE(FD_ISSET(pair.b, &read));

    // No time-out record: it waits until a socket is ready, here none at all.
    FD_ZERO(&read);
    FD_SET(pair.a, &read);
    EXPECT_EQ(selectread(count, &read, nullptr).u(), "1");
    EXPECT_TRUE(FD_ISSET(pair.a, &read));

    // A descriptor that is not open: the host's failure.
    int closed = ::dup(pair.a);
    ASSERT_GE(closed, 0);
    ::close(closed);
    FD_ZERO(&read);
    FD_SET(closed, &read);
    errno = 0;
    EXPECT_EQ(selectread(closed + 1, &read, &none).u(), "01");
    EXPECT_EQ(errno, EBADF);
}

// The host's macros index the record by the socket unchecked, so a socket
// outside 0 to FD_SETSIZE - 1 would reach past the record: the set is left
// as it is and is never a member. A socket takes all 64 bits of its integer,
// so one whose low 32 bits alone are in range is outside too.
TEST(DescriptorSetBindings, OutOfRangeSocketsLeaveTheSetAlone) {
    Guarded g;
    FD_ZERO(&g.set);
    FD_SET(3, &g.set);
    const Guarded kept = g;
    const int64_t sockets[] = {
        -1, FD_SETSIZE, FD_SETSIZE + 1, int64_t(1) << 31, INT32_MIN, (int64_t(1) << 32) + 3, INT64_MAX, INT64_MIN};
    for (int64_t s : sockets) {
        EXPECT_EQ(add(s, &g.set).u(), "I") << s;
        EXPECT_EQ(clr(s, &g.set).u(), "I") << s;
        EXPECT_EQ(isset(s, &g.set).u(), "0") << s;
        EXPECT_TRUE(g.same(kept)) << s;
    }
    // The last place of the record is in range.
    EXPECT_EQ(add(FD_SETSIZE - 1, &g.set).u(), "I");
    EXPECT_NE(isset(FD_SETSIZE - 1, &g.set).u(), "0");
    EXPECT_TRUE(std::memcmp(g.after, kept.after, sizeof g.after) == 0);
}

// A wrong kind in any argument answers Z before anything is read, written
// or called: the set holds a closed descriptor, which select would fail on.
TEST(DescriptorSetBindings, WrongKindsTouchNothing) {
    int closed = ::dup(2);
    ASSERT_GE(closed, 0);
    ::close(closed);
    Guarded g;
    FD_ZERO(&g.set);
    FD_SET(closed, &g.set);
    const Guarded kept = g;
    timeval none{0, 0};
    Term sock = ntgrleaf(closed), set = addrterm(&g.set), limit = addrterm(&none), count = ntgrleaf(closed + 1);
    const Term wrongs[] = {realwrap(1.0), Term("[3]"), crclinit("3"), Term("5x"), Term("x")};
    struct Case {
        Operation op;
        const char* name;
        std::vector<Term> args;
    };
    for (const Term& w : wrongs) {
        const Case cases[] = {
            {fdseadd, "fd_add", {w, set}},
            {fdseadd, "fd_add", {sock, w}},
            {fdseclr, "fd_clr", {w, set}},
            {fdseclr, "fd_clr", {sock, w}},
            {fdseisset, "fd_isset", {w, set}},
            {fdseisset, "fd_isset", {sock, w}},
            {fdsezero, "fd_zero", {w}},
            {fdseselect, "select", {w, set, Term("0"), Term("0"), limit}},
            {fdseselect, "select", {count, w, Term("0"), Term("0"), limit}},
            {fdseselect, "select", {count, set, w, Term("0"), limit}},
            {fdseselect, "select", {count, set, Term("0"), w, limit}},
            {fdseselect, "select", {count, set, Term("0"), Term("0"), w}},
        };
        for (const Case& c : cases) {
            errno = EDOM;
            EXPECT_EQ(opcall(c.op, c.name, c.args).u(), "Z") << c.name;
            EXPECT_EQ(errno, EDOM) << c.name;
            EXPECT_TRUE(g.same(kept)) << c.name;
        }
    }
}

}  // namespace
