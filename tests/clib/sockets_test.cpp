/*
 * Drives the socket rows through callrow against real loopback sockets and compares the answers as
 * text: a decimal for a result, 01 for -1, and Z where an argument's kind or size is refused.
 * Descriptors come from sockcall and accept and are owned by Descriptor. Sockets are bound to port
 * 0 and portof then asks the kernel which port it chose, so no fixed port has to be free. One
 * thread plays both ends, so every byte sent must be read back before the next check counts bytes.
 */
#include "clib/sockets.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// A descriptor that a test made through the rows; closed at the end of the
// test unless the test closed it itself.
struct Descriptor {
    int fd = -1;
    // A failed call answers -1, which is kept as it is: the tests assert fd >= 0, and the
    // destructor skips it.
    explicit Descriptor(const Term& t) : fd(int(ntgrlong(t))) {}
    ~Descriptor() {
        // A test that closes the descriptor itself must set fd to -1 first, or this would close a
        // number that may already belong to something else.
        if (fd >= 0) close(fd);
    }
    Term term() const { return ntgrleaf(fd); }
};

// Every wait in these tests ends within this many seconds.
constexpr int waitlimit = 5;

// Takes the port in host order. Port 0 asks the kernel for a free one at bind.
sockaddr_in loopback(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Answers in host order. The socket needs a port already, from bind, from connect, or from a first
// sendto.
uint16_t portof(int fd) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n), 0);
    return ntohs(a.sin_port);
}

// Returns void because ASSERT_EQ needs that. A failure here ends this helper, not the test that
// called it.
void bounded(int fd) {
    timeval t{waitlimit, 0};
    ASSERT_EQ(setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t), 0);
}

// The lowest descriptor that is free now: unchanged by a call that opens
// nothing.
int freefd() {
    // dup takes the lowest free number and close gives it back, so two calls with nothing opened
    // between them agree. Descriptor 2 must be open.
    int fd = dup(2);
    close(fd);
    return fd;
}

// Protocol 0 selects the default one for the type, TCP for SOCK_STREAM and UDP for SOCK_DGRAM over
// AF_INET.
Term sockcall(int domain, int type) {
    return callrow("socket", {ntgrleaf(domain), ntgrleaf(type), Term("0")});
}

// The term holds a bare address, so the object behind it must outlive every row that uses the
// term.
Term addrof(const void* p) { return addrterm(p); }

TEST(SocketBindings, WrongKindsCallNothing) {
    Term real = realwrap(1.0);
    char buffer[16];
    sockaddr_in any = loopback(0);
    Term rec = addrof(&any), buf = addrof(buffer);
    struct Case {
        const char* name;
        std::vector<Term> args;
    };
    // The 3 is just a number, not a socket opened here. The byte strings for bind and setsockopt
    // have exactly the stated 16 and 4 bytes, so what is refused is their kind and not their size:
    // these rows want an address.
    const Case cases[] = {
        {"socket", {real, Term("1"), Term("0")}},
        {"socket", {ntgrleaf(AF_INET), crclinit("1"), Term("0")}},
        {"bind", {Term("3"), crclinit(std::string(16, 0)), Term("16")}},
        {"connect", {Term("3"), rec, Term("[16]")}},
        {"listen", {real, Term("1")}},
        {"accept", {Term("3"), Term("[]"), Term("0")}},
        {"send", {Term("3"), real, Term("1"), Term("0")}},
        {"send", {crclinit("3"), Term("[a]"), Term("1"), Term("0")}},
        {"sendto", {Term("3"), Term("[a]"), Term("1"), Term("0"), rec, real}},
        {"recv", {Term("3"), Term("[buffer]"), Term("4"), Term("0")}},
        {"recvfrom", {Term("3"), buf, Term("4"), Term("0"), Term("0"), real}},
        {"setsockopt", {Term("3"), Term("1"), Term("2"), crclinit("1234"), Term("4")}},
        {"shutdown", {Term("3"), real}},
        {"closesocket", {real}},
        {"getpeername", {Term("3"), rec, crclinit("")}},
        {"gethostname", {Term("[name]"), Term("16")}},
    };
    // A socket row that converted its arguments and made the call would take up a descriptor, and
    // the second freefd would then differ.
    int before = freefd();
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, c.args).u(), "Z") << c.name;
    EXPECT_EQ(freefd(), before);
}

TEST(SocketBindings, StreamConnectionCarriesBytesAsGiven) {
    Descriptor server(sockcall(AF_INET, SOCK_STREAM));
    ASSERT_GE(server.fd, 0);
    sockaddr_in here = loopback(0);
    ASSERT_EQ(callrow("bind", {server.term(), addrof(&here), ntgrleaf(sizeof here)}).u(), "0");
    ASSERT_EQ(callrow("listen", {server.term(), Term("1")}).u(), "0");
    sockaddr_in there = loopback(portof(server.fd));

    // The type comes from the sock_stream row, so the connection below also proves that its value
    // is usable.
    Descriptor client(sockcall(AF_INET, int(ntgrlong(callrow("sock_stream", {})))));
    ASSERT_GE(client.fd, 0);
    bounded(client.fd);
    // The kernel completes the connection into the listen queue, so connect returns before accept
    // is called and one thread is enough.
    ASSERT_EQ(callrow("connect", {client.term(), addrof(&there), ntgrleaf(sizeof there)}).u(), "0");
    sockaddr_storage peer{};
    // Goes in as the room available in peer and comes back as the size of the record written.
    socklen_t cell = sizeof peer;
    Descriptor served(callrow("accept", {server.term(), addrof(&peer), addrof(&cell)}));
    ASSERT_GE(served.fd, 0);
    EXPECT_EQ(cell, sizeof(sockaddr_in));
    EXPECT_EQ(peer.ss_family, AF_INET);
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port), portof(client.fd));

    // Set through the row on the receiving end, so the setsockopt row is tested and a lost byte
    // cannot block recv for ever.
    timeval limit{waitlimit, 0};
    EXPECT_EQ(callrow("setsockopt", {served.term(), ntgrleaf(SOL_SOCKET), ntgrleaf(SO_RCVTIMEO),
                                     addrof(&limit), ntgrleaf(sizeof limit)})
                  .u(),
              "0");

    char got[16];
    // TCP keeps no message boundaries. Two sends left unread could arrive as one block, so each
    // successful send below is followed by a receive.
    auto receive = [&](int flags) { return ntgrlong(callrow("recv", {served.term(), addrof(got), Term("16"), ntgrleaf(flags)})); };
    // A byte string goes with its NULs; a text with its brackets as written;
    // an integer is the address of the bytes.
    EXPECT_EQ(callrow("send", {client.term(), crclinit(std::string("he\0lo", 5)), Term("5"), Term("0")}).u(), "5");
    ASSERT_EQ(receive(0), 5);
    EXPECT_EQ(std::string(got, 5), std::string("he\0lo", 5));
    EXPECT_EQ(callrow("send", {client.term(), Term("[a[p]]"), Term("6"), Term("0")}).u(), "6");
    ASSERT_EQ(receive(0), 6);
    EXPECT_EQ(std::string(got, 6), "[a[p]]");
    const char raw[] = "xyz";
    // An address carries no length, so the row cannot check the count. Here 3 leaves out the NUL
    // of raw.
    EXPECT_EQ(callrow("send", {client.term(), addrof(raw), Term("3"), Term("0")}).u(), "3");
    ASSERT_EQ(receive(0), 3);
    EXPECT_EQ(std::string(got, 3), "xyz");

    // A count beyond a value's bytes sends nothing: Z. A negative count is
    // refused by the socket layer's rule for its int counts.
    EXPECT_EQ(callrow("send", {client.term(), crclinit("abcde"), Term("6"), Term("0")}).u(), "Z");
    EXPECT_EQ(callrow("send", {client.term(), Term("[ab]"), Term("5"), Term("0")}).u(), "Z");
    // With a value, -1 fails the size check and gives Z. With an address there is no size to
    // compare, so the same count gets as far as the -1 with EINVAL below.
    EXPECT_EQ(callrow("send", {client.term(), Term("[ab]"), Term("01"), Term("0")}).u(), "Z");
    // Cleared first because a successful call need not reset errno, and an older value could pass
    // for this one.
    errno = 0;
    EXPECT_EQ(callrow("send", {client.term(), addrof(raw), Term("01"), Term("0")}).u(), "01");
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(callrow("recv", {served.term(), addrof(got), Term("01"), Term("0")}).u(), "01");
    EXPECT_EQ(errno, EINVAL);
    // The count's low 32 bits: 2^32 + 2 sends two bytes.
    EXPECT_EQ(callrow("send", {client.term(), Term("[ab]"), Term("4294967298"), Term("0")}).u(), "2");
    // Also shows that the refused sends left nothing behind: their bytes would have been read
    // ahead of these two.
    ASSERT_EQ(receive(0), 2);
    EXPECT_EQ(std::string(got, 2), "[a");
    // The stream must be empty now. MSG_DONTWAIT answers at once instead of using up the time
    // limit.
    EXPECT_EQ(receive(MSG_DONTWAIT), -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);

    sockaddr_storage named{};
    socklen_t namedsize = sizeof named;
    EXPECT_EQ(callrow("getpeername", {served.term(), addrof(&named), addrof(&namedsize)}).u(), "0");
    EXPECT_EQ(std::memcmp(&named, &peer, sizeof(sockaddr_in)), 0);

    // The peer's end of sending reads as 0.
    EXPECT_EQ(callrow("shutdown", {client.term(), ntgrleaf(SHUT_WR)}).u(), "0");
    // Everything sent earlier has been read, so the end of the stream is the next thing recv
    // meets.
    EXPECT_EQ(receive(0), 0);

    // Pointers, because the destructor of a copied Descriptor would close the descriptor as well.
    for (Descriptor* d : {&served, &client, &server}) {
        // Taken before fd becomes -1, so that the second closesocket gets the old number. Nothing
        // is opened in between, so that number is still free and the call fails.
        Term closed = d->term();
        EXPECT_EQ(callrow("closesocket", {closed}).u(), "0");
        d->fd = -1;
        EXPECT_EQ(callrow("closesocket", {closed}).u(), "01");
    }
}

TEST(SocketBindings, DatagramsToItself) {
    Descriptor a(sockcall(AF_INET, SOCK_DGRAM)), b(sockcall(AF_INET, SOCK_DGRAM));
    ASSERT_GE(a.fd, 0);
    ASSERT_GE(b.fd, 0);
    bounded(a.fd);
    sockaddr_in here = loopback(0);
    ASSERT_EQ(callrow("bind", {a.term(), addrof(&here), ntgrleaf(sizeof here)}).u(), "0");
    sockaddr_in there = loopback(portof(a.fd));
    Term dest = addrof(&there), destsize = ntgrleaf(sizeof there);

    // b was never bound. This first send gives it a port, which portof(b.fd) reads below.
    EXPECT_EQ(callrow("sendto", {b.term(), crclinit("ping"), Term("4"), Term("0"), dest, destsize}).u(), "4");
    char got[16];
    sockaddr_storage from{};
    socklen_t cell = sizeof from;
    EXPECT_EQ(callrow("recvfrom", {a.term(), addrof(got), Term("16"), Term("0"), addrof(&from), addrof(&cell)}).u(),
              "4");
    EXPECT_EQ(std::string(got, 4), "ping");
    EXPECT_EQ(cell, sizeof(sockaddr_in));
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in*>(&from)->sin_port), portof(b.fd));

    // No sender's record asked for; a text goes with its brackets.
    EXPECT_EQ(callrow("sendto", {b.term(), Term("[pong]"), Term("6"), Term("0"), dest, destsize}).u(), "6");
    EXPECT_EQ(callrow("recvfrom", {a.term(), addrof(got), Term("16"), Term("0"), Term("0"), Term("0")}).u(), "6");
    EXPECT_EQ(std::string(got, 6), "[pong]");

    EXPECT_EQ(callrow("sendto", {b.term(), crclinit("ping"), Term("5"), Term("0"), dest, destsize}).u(), "Z");
    errno = 0;
    EXPECT_EQ(callrow("recvfrom", {a.term(), addrof(got), Term("01"), Term("0"), Term("0"), Term("0")}).u(), "01");
    EXPECT_EQ(errno, EINVAL);
    // Nothing is queued, so the sendto answered with Z sent no datagram.
    EXPECT_EQ(callrow("recvfrom", {a.term(), addrof(got), Term("16"), ntgrleaf(MSG_DONTWAIT), Term("0"), Term("0")}).u(),
              "01");
}

TEST(SocketBindings, EdgesOfBindAcceptAndHostName) {
    Descriptor s(sockcall(AF_INET, SOCK_STREAM));
    ASSERT_GE(s.fd, 0);
    // Not listening: no connection to accept, and none asked about.
    EXPECT_EQ(callrow("accept", {s.term(), Term("0"), Term("0")}).u(), "01");
    // The record length is a C int: 2^32 + 16 passes 16.
    sockaddr_in here = loopback(0);
    // 4294967296 + 16 = 4294967312, whose low 32 bits are 16, the size of the record.
    EXPECT_EQ(callrow("bind", {s.term(), addrof(&here), ntgrleaf((int64_t(1) << 32) + int64_t(sizeof here))}).u(), "0");
    EXPECT_NE(portof(s.fd), 0);
    // The low 32 bits of 4294967295 are all ones, which is -1 as an int and no open descriptor.
    EXPECT_EQ(callrow("closesocket", {Term("4294967295")}).u(), "01");

    char name[256], want[256];
    // Filled without a NUL, so the comparison holds only if the row writes the terminator too.
    std::memset(name, 'x', sizeof name);
    ASSERT_EQ(gethostname(want, sizeof want), 0);
    EXPECT_EQ(callrow("gethostname", {addrof(name), Term("256")}).u(), "0");
    EXPECT_STREQ(name, want);
    errno = 0;
    EXPECT_EQ(callrow("gethostname", {addrof(name), Term("01")}).u(), "01");
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(callrow("sock_stream", {}).u(), std::to_string(SOCK_STREAM));
}

}  // namespace
