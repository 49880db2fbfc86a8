/*
 * Tests the table that maps each builtin's name to its arity and code. The shared table comes from
 * regstabl, which fills it again when it is found empty, while regsputs enters rows and stops the
 * program on a bad one. Entry rules are tried on a local table, so the shared one never gains test
 * rows. The last test lists the language's builtins by arity and must change whenever a row is
 * added, removed or given another arity.
 */
#include "builtins/table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Gives test rows a code that is not null; the tests here never run it.
Term echo(Term app) { return app; }

TEST(BuiltinTable, OneInstanceRefilledWhenEmpty) {
    BuiltinTable& table = regstabl();
    EXPECT_EQ(&table, &regstabl());
    // This must be a copy: table refers to the shared instance, which is emptied on the next line.
    BuiltinTable rows = table;
    table.clear();
    BuiltinTable& again = regstabl();
    EXPECT_EQ(&again, &table);
    // With equal sizes, finding each old name in the refilled table below also proves that no new
    // name came in.
    ASSERT_EQ(again.size(), rows.size());
    for (const auto& [name, entry] : rows) {
        ASSERT_TRUE(again.count(name)) << name;
        EXPECT_EQ(again.at(name).arity, entry.arity) << name;
        EXPECT_EQ(again.at(name).code, entry.code) << name;
    }
    for (const auto& [name, entry] : again) {
        EXPECT_LE(entry.arity, regsmost) << name;
        EXPECT_NE(entry.code, nullptr) << name;
    }
}

TEST(BuiltinTable, RowsEnterOnce) {
    BuiltinTable table;
    regsputs(table, "zzone", 1, echo);
    regsputs(table, "zzseven", 7, echo);
    regsputs(table, "zznone", 0, echo);
    EXPECT_EQ(table.at("zzseven").arity, 7);
    EXPECT_EQ(table.at("zznone").arity, 0);
    // Rows are ordered by name, not by entry: "zznone" went in last but sorts before "zzone" and
    // "zzseven".
    EXPECT_EQ(table.begin()->first, "zznone");
    // A second row of the same name is refused even with another arity. Each death check runs in a
    // child process, so the table here is unchanged, and the pattern must match the text of the
    // failed condition, spacing included.
    EXPECT_DEATH(regsputs(table, "zzone", 2, echo), "!table.count\\(name\\)");
    EXPECT_DEATH(regsputs(table, "zzbig", 8, echo), "arity>=0&&arity<=7");
    EXPECT_DEATH(regsputs(table, "zzlow", -1, echo), "arity>=0&&arity<=7");
    EXPECT_DEATH(regsputs(table, "zznull", 1, nullptr), "code");
}

TEST(BuiltinTable, ArgumentsInTheirPositions) {
    Term name("zz"), a("a"), b("b"), c("c");
    Term app = name(a, b, c);
    // Arguments are numbered from 1, left to right, and the second parameter is how many the
    // application has; 0 and 4 fall just outside the range for three.
    EXPECT_EQ(regsargu(app, 3, 1), a);
    EXPECT_EQ(regsargu(app, 3, 2), b);
    EXPECT_EQ(regsargu(app, 3, 3), c);
    EXPECT_EQ(regsargu(name(a), 1, 1), a);
    EXPECT_DEATH(regsargu(app, 3, 0), "k>=1&&k<=n");
    EXPECT_DEATH(regsargu(app, 3, 4), "k>=1&&k<=n");
}

// Every builtin of the language, by arity: the table holds these and no
// other rows.
TEST(BuiltinTable, HoldsEveryBuiltinWithItsArity) {
    struct Arity {
        int arity;
        const char* names;
    };
    // Adjacent literals are joined into one string, so each line but the last of a group must end
    // in a space, or two names would fuse into one.
    const Arity arities[] = {
        {0,
         "abort eacces ebadf econnaborted efault eintr einval eio emfile enfile enodev enomem enotsock "
         "enxio eopnotsupp eoverflow errno ewouldblock rand rand_max getchar stderr stdout tmpfile time_t "
         "dir dirent sock_stream addrinfo af_unspec ai_passive fd_set"},
        {1,
         "tern type gets gett getu getv getw getx gety getz leak wave init lord lots rank real rows buck "
         "leaf left rght flip tail abs acos asin atan ceil cos cosh erf erfc exp fabs floor labs log sin "
         "sinh sqrt tan tanh assert exit getenv raise srand system strdup strerror strlen atof atoi atol "
         "isalnum isalpha isascii isblank isdigit isgraph islower isprint ispunct isspace isupper toascii "
         "tolower toupper clearerr close fclose feof ferror fflush fgetc fileno ftell getc perror putchar "
         "puts remove rewind tmpnam asctime ctime gmtime localtime mktime time closedir opendir readdir "
         "free malloc closesocket freeaddrinfo gai_strerror htonl htons ntohl ntohs"},
        {2,
         "diff gteq less raws same copy sett setu setw setx cent dash mult over plus powa look cats fmod "
         "frexp hypot ldexp modf nextafter pow strcasecmp strcat strchr strcmp strcpy strnlen strpbrk "
         "strrchr strspn strstr strtok strtod fdopen fgetpos fopen fputc fputs fsetpos putc rename setbuf "
         "ungetc difftime bzero calloc realloc gethostname listen shutdown"},
        {3,
         "cork into strncasecmp strncat strncmp strncpy strtok_r strtol strtoul fgets fseek read write "
         "memchr memcmp memcpy memmove memset accept bind connect getpeername socket inet_pton"},
        {4, "fread fwrite strftime recv send getaddrinfo inet_ntop"},
        {5, "setsockopt"},
        {6, "recvfrom sendto"},
        {7, "getnameinfo"},
    };
    size_t rows = 0;
    for (const Arity& a : arities) {
        std::istringstream names(a.names);
        // The stream splits the names at blanks, and rows counts them across all arities.
        for (std::string name; names >> name; ++rows) {
            ASSERT_TRUE(regstabl().count(name)) << name;
            EXPECT_EQ(regstabl().at(name).arity, a.arity) << name;
        }
    }
    EXPECT_EQ(rows, 224u);
    // Each listed name was found above, so an equal count leaves no room for an unlisted row,
    // provided that no name is listed twice.
    EXPECT_EQ(regstabl().size(), rows);
}

}  // namespace
