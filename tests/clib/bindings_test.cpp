#include "clib/bindings.h"

#include <gtest/gtest.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <vector>

#include "numbers/integers.h"
#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/cviews.h"
#include "text/values/posts.h"

namespace {

Term cell(const char* bit, Term rest) { return Term("J")(Term(bit))(std::move(rest)); }

// A term that only begins like a number reads as 0, which would reach C as
// the null address or a zero count: the checks of the bindings refuse it,
// while every well-formed integer and natural passes.
TEST(BindingChecks, WholeIntegersOnly) {
    struct Case {
        const char* what;
        Term term;
        bool ntgr, ntrl;
    };
    const Case cases[] = {
        {"decimal", Term("42"), true, true},
        {"negative", Term("042"), true, false},
        {"zero leaf K", Term("K"), true, true},
        {"bit list 6", cell("H", cell("K", cell("K", Term("K")))), true, true},
        {"bit list over a number", cell("H", Term("5")), true, true},
        {"leaf 5x", Term("5x"), false, false},
        {"leaf 0x", Term("0x"), false, false},
        {"tail no number", cell("H", Term("Z")), false, false},
        {"cell gone wrong below", cell("K", cell("H", Term("Z"))), false, false},
        {"two markers", cell("K", Term("K")), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bindntgr(c.term), c.ntgr) << c.what;
        EXPECT_EQ(bindntrl(c.term), c.ntrl) << c.what;
        EXPECT_EQ(textsane(c.term), c.ntgr) << c.what;
    }
}

// The null address (the integer 0, which getenv, strchr, malloc and the like
// answer for failure) reaches no C function wherever a row reads or writes a
// string or a buffer through it: the row answers its own failure value with
// errno EFAULT, or "Z" with errno untouched where it has none. A count of 0
// still touches no memory, and the rows to which C gives a meaning for the
// null address (setbuf, tmpnam, perror, system, free, realloc, time, the
// socket calls) keep it.
TEST(BindingChecks, NullAddressesReachNoCFunction) {
    char buffer[64] = "a,b";
    char* kept = nullptr;
    Term zero("0"), text = crclinit("abc"), out = callrow("stdout", {}), block = addrterm(buffer);
    Term dotted = addrterm("1.2.3.4");
    struct Case {
        const char* row;
        std::vector<Term> args;
        std::string want;
        bool efault;
    };
    const Case cases[] = {
        {"strlen", {zero}, "Z", false},
        {"strnlen", {zero, Term("5")}, "Z", false},
        {"strdup", {zero}, "0", true},
        {"strcmp", {zero, text}, "Z", false},
        {"strcmp", {text, zero}, "Z", false},
        {"strcasecmp", {zero, text}, "Z", false},
        {"strncmp", {text, zero, Term("3")}, "Z", false},
        {"strncasecmp", {zero, text, Term("3")}, "Z", false},
        {"strchr", {zero, Term("120")}, "0", true},
        {"strrchr", {zero, Term("120")}, "0", true},
        {"strstr", {zero, text}, "0", true},
        {"strstr", {text, zero}, "0", true},
        {"strpbrk", {zero, text}, "0", true},
        {"strpbrk", {text, zero}, "0", true},
        {"strspn", {zero, text}, "Z", false},
        {"strcpy", {zero, text}, "Z", false},
        {"strcpy", {block, zero}, "Z", false},
        {"strcat", {zero, text}, "Z", false},
        {"strncpy", {zero, block, Term("3")}, "Z", false},
        {"strncpy", {block, zero, Term("3")}, "Z", false},
        {"strncat", {zero, block, Term("3")}, "Z", false},
        {"strtok", {block, zero}, "0", true},
        {"strtok_r", {block, crclinit(","), zero}, "0", true},
        {"strtok_r", {zero, crclinit(","), addrterm(&kept)}, "0", true},
        {"fopen", {zero, crclinit("r")}, "0", true},
        {"fopen", {text, zero}, "0", true},
        {"fdopen", {Term("1"), zero}, "0", true},
        {"puts", {zero}, "01", true},
        {"fputs", {zero, out}, "01", true},
        {"fgets", {zero, Term("10"), out}, "0", true},
        {"fgetpos", {out, zero}, "01", true},
        {"fsetpos", {out, zero}, "01", true},
        {"fread", {zero, Term("1"), Term("1"), out}, "0", true},
        {"fwrite", {zero, Term("1"), Term("1"), out}, "0", true},
        {"remove", {zero}, "01", true},
        {"rename", {zero, text}, "01", true},
        {"rename", {text, zero}, "01", true},
        {"read", {zero, zero, Term("1")}, "01", true},
        {"write", {Term("1"), zero, Term("1")}, "01", true},
        {"getenv", {zero}, "0", true},
        {"atof", {zero}, "Z", false},
        {"atoi", {zero}, "Z", false},
        {"atol", {zero}, "Z", false},
        {"strtod", {zero, zero}, "Z", false},
        {"strtol", {zero, zero, Term("10")}, "Z", false},
        {"strtoul", {zero, zero, Term("10")}, "Z", false},
        {"bzero", {zero, Term("4")}, "Z", false},
        {"bzero", {zero, zero}, "I", false},
        {"memchr", {zero, Term("1"), Term("4")}, "0", true},
        {"memcmp", {zero, block, Term("4")}, "Z", false},
        {"memcpy", {block, zero, Term("4")}, "Z", false},
        {"memcpy", {zero, zero, zero}, "0", false},
        {"memmove", {zero, block, Term("4")}, "Z", false},
        {"memset", {zero, Term("1"), Term("4")}, "Z", false},
        {"frexp", {realwrap(1.0), zero}, "Z", false},
        {"modf", {realwrap(1.0), zero}, "Z", false},
        {"gethostname", {zero, Term("64")}, "01", true},
        {"getaddrinfo", {dotted, zero, zero, zero}, std::to_string(EAI_SYSTEM).replace(0, 1, "0"), true},
        {"inet_pton", {ntgrleaf(AF_INET), zero, block}, "01", true},
        {"inet_pton", {ntgrleaf(AF_INET), dotted, zero}, "01", true},
        {"inet_ntop", {ntgrleaf(AF_INET), zero, block, Term("64")}, "0", true},
        {"inet_ntop", {ntgrleaf(AF_INET), block, zero, Term("64")}, "0", true},
        {"gets", {zero}, "Z", false},
        {"getw", {zero}, "Z", false},
        {"getx", {zero}, "Z", false},
        {"setw", {zero, Term("5")}, "Z", false},
        {"setx", {zero, Term("5")}, "Z", false},
        {"copy", {crclinit("ab"), zero}, "Z", false},
        {"copy", {crclinit(""), zero}, "I", false},
    };
    for (const Case& c : cases) {
        errno = EINTR;
        EXPECT_EQ(callrow(c.row, c.args).u(), c.want) << c.row;
        EXPECT_EQ(errno, c.efault ? EFAULT : EINTR) << c.row;
    }
    EXPECT_EQ(std::string(buffer), "a,b");
}

}  // namespace
