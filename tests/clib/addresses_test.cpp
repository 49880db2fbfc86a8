/*
 * Calls the address rows through callrow and compares them with the host's own constants and
 * functions, so the expectations hold whatever the platform's byte order or error numbers. Buffers
 * and structures cross over as integer addresses made by addrterm, and termaddr turns an answer
 * back into a pointer. The memory behind an address belongs to the test and must outlive the call,
 * except for the address list and the message buffer, which come from the rows. Arguments of the
 * wrong kind answer "Z", while failures reported by the host come back as its ordinary results.
 */
#include "clib/addresses.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// Spells a number as the rows answer it, so a negative host code gets a leading 0 instead of a
// minus sign.
std::string digits(int64_t v) { return ntgrleaf(v).u(); }

TEST(AddressBindings, ConstantsAreTheHosts) {
    EXPECT_EQ(callrow("addrinfo", {}).u(), digits(sizeof(addrinfo)));
    EXPECT_EQ(callrow("af_unspec", {}).u(), digits(AF_UNSPEC));
    EXPECT_EQ(callrow("ai_passive", {}).u(), digits(AI_PASSIVE));
}

// Arguments are cut to the width of the host type: 65616 is 65536 + 80, so htons sees 80, and -1
// becomes all ones. The nested J terms are the bit list for 5. Wanted values are computed by the
// host's own functions, except where the byte order makes no difference.
TEST(AddressBindings, ByteOrderAtItsEdges) {
    struct Case {
        const char* name;
        Term value;
        uint32_t want;
    };
    const Case cases[] = {
        {"htons", Term("80"), htons(80)},
        {"htons", Term("65616"), htons(80)},  // the low 16 bits
        {"htons", Term("0"), 0},
        {"htons", Term("65535"), 65535},
        {"htons", Term("01"), 65535},
        {"ntohs", ntgrleaf(htons(80)), 80},
        {"htonl", Term("1"), htonl(1)},
        {"htonl", Term("01"), 4294967295u},
        {"htonl", Term("4294967296"), 0},  // the low 32 bits
        {"htonl", Term("K"), 0},
        {"htonl", Term("J")(Term("H"))(Term("J")(Term("K"))(Term("J")(Term("H"))(Term("K")))), htonl(5)},
        {"ntohl", ntgrleaf(htonl(1)), 1},
        {"ntohl", Term("4294967295"), 4294967295u},
        {"ntohs", Term("18446744073709551615"), 65535},
    };
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, {c.value}).u(), digits(c.want)) << c.name << " " << c.value.u();
    // A real is refused even when it holds a whole number such as 80.0.
    for (const char* name : {"htons", "htonl", "ntohs", "ntohl"})
        EXPECT_EQ(callrow(name, {realwrap(80.0)}).u(), "Z") << name;
}

// The texts are already in the shortest standard form, so converting to binary and back must
// reproduce them exactly.
TEST(AddressBindings, TextFormsRoundTrip) {
    struct Case {
        int family;
        const char* text;
        size_t bytes;
    };
    const Case cases[] = {
        {AF_INET, "127.0.0.1", 4},
        {AF_INET, "255.255.255.255", 4},
        {AF_INET6, "::1", 16},
        {AF_INET6, "fe80::1:2", 16},
    };
    for (const Case& c : cases) {
        // Both buffers have room for the longer family; only the bytes the family uses are
        // compared.
        unsigned char binary[16] = {}, want[16] = {};
        ASSERT_EQ(inet_pton(c.family, c.text, want), 1);
        EXPECT_EQ(callrow("inet_pton", {ntgrleaf(c.family), addrterm(c.text), addrterm(binary)}).u(), "1") << c.text;
        EXPECT_EQ(std::memcmp(binary, want, c.bytes), 0) << c.text;
        char back[INET6_ADDRSTRLEN];
        // On success inet_ntop returns the destination it was given, so the expected answer is the
        // address of back.
        EXPECT_EQ(callrow("inet_ntop", {ntgrleaf(c.family), addrterm(binary), addrterm(back), ntgrleaf(sizeof back)}).u(),
                  addrterm(back).u());
        // Two sizes follow. One byte cannot hold the text, so the answer is null. 4294967296 is
        // 2^32, whose low 32 bits are 0, so a size simply cut to 32 bits would look like an empty
        // buffer.
        EXPECT_STREQ(back, c.text);
        // Too small a buffer answers the null address.
        EXPECT_EQ(callrow("inet_ntop", {ntgrleaf(c.family), addrterm(binary), addrterm(back), Term("1")}).u(), "0");
        // A size past the host's size type is large enough.
        EXPECT_EQ(callrow("inet_ntop", {ntgrleaf(c.family), addrterm(binary), addrterm(back), Term("4294967296")}).u(),
                  addrterm(back).u());
    }
    unsigned char loop[4] = {};
    ASSERT_EQ(callrow("inet_pton", {ntgrleaf(AF_INET), addrterm("127.0.0.1"), addrterm(loop)}).u(), "1");
    // The bytes are in network order, so the first number of the dotted text comes first in memory
    // on any host.
    EXPECT_EQ(loop[0], 127);
    EXPECT_EQ(loop[3], 1);
    // A text that is no address of the family is 0, an unknown family is -1, and an argument that
    // is no address of memory is "Z".
    EXPECT_EQ(callrow("inet_pton", {ntgrleaf(AF_INET), addrterm("127.0.0"), addrterm(loop)}).u(), "0");
    EXPECT_EQ(callrow("inet_pton", {ntgrleaf(AF_INET), addrterm("::1"), addrterm(loop)}).u(), "0");
    EXPECT_EQ(callrow("inet_pton", {Term("12345"), addrterm("127.0.0.1"), addrterm(loop)}).u(), "01");
    // The row wants the address of a C string; a byte string holding the same characters is
    // refused.
    EXPECT_EQ(callrow("inet_pton", {ntgrleaf(AF_INET), crclinit("127.0.0.1"), addrterm(loop)}).u(), "Z");
    EXPECT_EQ(callrow("inet_pton", {ntgrleaf(AF_INET), Term("[127.0.0.1]"), addrterm(loop)}).u(), "Z");
    char back[16];
    EXPECT_EQ(callrow("inet_ntop", {Term("12345"), addrterm(loop), addrterm(back), Term("16")}).u(), "0");
    EXPECT_EQ(callrow("inet_ntop", {ntgrleaf(AF_INET), addrterm(loop), addrterm(back), realwrap(16.0)}).u(), "Z");
}

// Host and service are given as numbers with the matching flags, so no name lookup is needed and
// the result does not depend on the network.
TEST(AddressBindings, ResolvesTheLoopbackAddress) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    EXPECT_EQ(callrow("getaddrinfo", {addrterm("127.0.0.1"), addrterm("8080"), addrterm(&hints), addrterm(&list)}).u(),
              "0");
    // Stops before the null list would be followed by the lines below.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ai_family, AF_INET);
    EXPECT_EQ(list->ai_socktype, SOCK_STREAM);
    // The cast on the next line relies on this size.
    ASSERT_EQ(list->ai_addrlen, sizeof(sockaddr_in));
    auto* in = reinterpret_cast<sockaddr_in*>(list->ai_addr);
    EXPECT_EQ(ntohs(in->sin_port), 8080);
    EXPECT_EQ(ntohl(in->sin_addr.s_addr), INADDR_LOOPBACK);

    char host[NI_MAXHOST], service[NI_MAXSERV];
    const int numeric = NI_NUMERICHOST | NI_NUMERICSERV;
    EXPECT_EQ(callrow("getnameinfo", {addrterm(list->ai_addr), ntgrleaf(list->ai_addrlen), addrterm(host),
                                      ntgrleaf(sizeof host), addrterm(service), ntgrleaf(sizeof service),
                                      ntgrleaf(numeric)})
                  .u(),
              "0");
    EXPECT_STREQ(host, "127.0.0.1");
    EXPECT_STREQ(service, "8080");
    // No buffers: nothing asked for, nothing written.
    EXPECT_EQ(callrow("getnameinfo", {addrterm(list->ai_addr), ntgrleaf(list->ai_addrlen), Term("0"), Term("0"),
                                      addrterm(service), ntgrleaf(sizeof service), ntgrleaf(numeric)})
                  .u(),
              "0");
    // A length of 1 cannot cover a socket address. Only failure is checked, since the exact code
    // is left to the host.
    EXPECT_NE(callrow("getnameinfo", {addrterm(list->ai_addr), Term("1"), addrterm(host), ntgrleaf(sizeof host),
                                      Term("0"), Term("0"), ntgrleaf(numeric)})
                  .u(),
              "0");
    EXPECT_EQ(callrow("getnameinfo", {addrterm(list->ai_addr), ntgrleaf(list->ai_addrlen), addrterm(host),
                                      ntgrleaf(sizeof host), Term("0"), Term("0"), realwrap(1.0)})
                  .u(),
              "Z");
    // Ends the life of the list, so nothing after this may follow it. The row has no value to give
    // and answers "I".
    EXPECT_EQ(callrow("freeaddrinfo", {addrterm(list)}).u(), "I");

    // Neither a node nor a service: the host's error code.
    addrinfo* none = nullptr;
    // The address 0 passes as a null pointer for node, service and hints. EAI_NONAME differs in
    // value and sign between hosts, so the expected text comes from the header's constant.
    Term code = callrow("getaddrinfo", {Term("0"), Term("0"), Term("0"), addrterm(&none)});
    EXPECT_EQ(code.u(), digits(EAI_NONAME));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(callrow("getaddrinfo", {Term("[127.0.0.1]"), Term("0"), Term("0"), addrterm(&none)}).u(), "Z");
    EXPECT_EQ(callrow("freeaddrinfo", {realwrap(0.0)}).u(), "Z");
    EXPECT_EQ(callrow("freeaddrinfo", {Term("0")}).u(), "I");
}

// Each call overwrites the message of the one before, so the first text has to be compared before
// the second call is made.
TEST(AddressBindings, MessagesShareOneBuffer) {
    Term first = callrow("gai_strerror", {ntgrleaf(EAI_NONAME)});
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(first)), gai_strerror(EAI_NONAME));
    Term second = callrow("gai_strerror", {ntgrleaf(EAI_AGAIN)});
    // The same address twice: first now points at the second message.
    EXPECT_EQ(first.u(), second.u());
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(second)), gai_strerror(EAI_AGAIN));
    Term unknown = callrow("gai_strerror", {Term("123456")});
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(unknown)), gai_strerror(123456));
    EXPECT_EQ(callrow("gai_strerror", {Term("[1]")}).u(), "Z");
}

}  // namespace
