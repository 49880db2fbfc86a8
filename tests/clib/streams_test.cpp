#include "clib/streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "tests/tempfolder.h"
#include "text/values/posts.h"

namespace {

// Every test works in a folder of its own, removed with what it holds.
class Streams : public TempFolder {
protected:
    // A missing file reads as a marker text, so it differs from an empty one.
    std::string bytes(const std::string& path) {
        std::string out;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return "<missing>";
        // c is an int so that a byte 0xFF is not mistaken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;) out += char(c);
        std::fclose(f);
        return out;
    }
};

Term num(int64_t v) { return ntgrleaf(v); }
// Turns a stream term back into the pointer, so a test can get at its descriptor without the
// fileno row.
FILE* stream(const Term& t) { return reinterpret_cast<FILE*>(termaddr(t)); }

TEST_F(Streams, WriteReadAndPosition) {
    std::string path = file("data");
    Term f = callrow("fopen", {crclinit(path), crclinit("w")});
    ASSERT_NE(f.u(), "0");
    // A byte string is written whole, NULs included; nothing is translated.
    EXPECT_EQ(callrow("fwrite", {crclinit(std::string("a\nb\0", 4)), num(1), num(4), f}).u(), "4");
    // The answer counts items, not bytes: one item of three bytes gives 1.
    EXPECT_EQ(callrow("fwrite", {Term("[c]"), num(3), num(1), f}).u(), "1");
    // fputc keeps the low byte: 256 + 120 = 376 is written, and answered, as 120, the code of x.
    EXPECT_EQ(callrow("fputc", {num(256 + 'x'), f}).u(), ntgrleaf('x').u());
    EXPECT_EQ(callrow("fclose", {f}).u(), "0");
    // 4 + 3 + 1 = 8 bytes. The length is given because the text holds a NUL.
    EXPECT_EQ(bytes(path), std::string("a\nb\0[c]x", 8));

    f = callrow("fopen", {crclinit(path), crclinit("r")});
    char buffer[16] = {};
    Term b = addrterm(buffer);
    // fgets stops after the newline although there is room for more, so the position is 2.
    EXPECT_EQ(callrow("fgets", {b, num(16), f}).u(), b.u());
    EXPECT_STREQ(buffer, "a\n");
    EXPECT_EQ(callrow("ftell", {f}).u(), "2");
    // The file has b at this position. Reading Q shows that the pushed-back byte comes first.
    EXPECT_EQ(callrow("ungetc", {num('Q'), f}).u(), ntgrleaf('Q').u());
    EXPECT_EQ(callrow("getc", {f}).u(), ntgrleaf('Q').u());
    // Two before the end of 8 bytes is offset 6, where the last two bytes are ] and x.
    EXPECT_EQ(callrow("fseek", {f, num(-2), num(SEEK_END)}).u(), "0");
    // Asking for 16 and getting 2 reaches the end of the file. The flag then stays set until
    // clearerr, which does not move the position.
    EXPECT_EQ(callrow("fread", {b, num(1), num(16), f}).u(), "2");
    EXPECT_EQ(std::string(buffer, 2), "]x");
    EXPECT_EQ(callrow("fgetc", {f}).u(), "01");
    EXPECT_NE(callrow("feof", {f}).u(), "0");
    EXPECT_EQ(callrow("clearerr", {f}).u(), "I");
    EXPECT_EQ(callrow("feof", {f}).u(), "0");
    EXPECT_EQ(callrow("ferror", {f}).u(), "0");
    EXPECT_EQ(callrow("rewind", {f}).u(), "I");
    EXPECT_EQ(callrow("fgetc", {f}).u(), ntgrleaf('a').u());
    EXPECT_EQ(callrow("fclose", {f}).u(), "0");
}

// The record is the offset in eight bytes at any address; the host's larger
// fpos_t never reaches the program's memory.
TEST_F(Streams, PositionRecordIsEightBytes) {
    std::string path = file("positions");
    FILE* w = std::fopen(path.c_str(), "w");
    std::fputs("0123456789", w);
    std::fclose(w);
    Term f = callrow("fopen", {crclinit(path), crclinit("r")});
    // The record starts at byte 3, an odd address. Eight bytes fill 3 to 10, so 0 to 2 and 11 to
    // 23 must keep their 0xAA.
    unsigned char record[24];
    std::memset(record, 0xAA, sizeof record);
    Term at = addrterm(record + 3);
    EXPECT_EQ(callrow("fseek", {f, num(4), num(SEEK_SET)}).u(), "0");
    EXPECT_EQ(callrow("fgetpos", {f, at}).u(), "0");
    int64_t offset;
    // Copied bytewise because record + 3 is not aligned for an int64_t.
    std::memcpy(&offset, record + 3, sizeof offset);
    EXPECT_EQ(offset, 4);
    for (int k : {0, 1, 2}) EXPECT_EQ(record[k], 0xAA) << k;
    for (size_t k = 3 + strmposn; k < sizeof record; ++k) EXPECT_EQ(record[k], 0xAA) << k;
    // Two reads move the stream from 4 to 6, so the fsetpos back to 4 can be seen.
    EXPECT_EQ(callrow("fgetc", {f}).u(), ntgrleaf('4').u());
    EXPECT_EQ(callrow("fgetc", {f}).u(), ntgrleaf('5').u());
    EXPECT_EQ(callrow("fsetpos", {f, at}).u(), "0");
    EXPECT_EQ(callrow("fgetc", {f}).u(), ntgrleaf('4').u());
    // A record the program fills itself moves the stream as well.
    offset = 8;
    // The file has the digit k at offset k, so reading 8 proves that the offset alone sets the
    // position.
    std::memcpy(record + 3, &offset, sizeof offset);
    EXPECT_EQ(callrow("fsetpos", {f, at}).u(), "0");
    EXPECT_EQ(callrow("fgetc", {f}).u(), ntgrleaf('8').u());
    EXPECT_EQ(callrow("fclose", {f}).u(), "0");
}

// The C library crashes on a null stream: each row answers its failure
// value with EBADF, except fflush, for which 0 means every stream.
TEST_F(Streams, NullStreamAnswersFailure) {
    char buffer[8] = {};
    Term b = addrterm(buffer), zero = num(0);
    struct Case {
        const char* name;
        std::vector<Term> args;
        const char* result;
    };
    const Case cases[] = {
        {"fclose", {zero}, "01"},
        {"feof", {zero}, "01"},
        {"ferror", {zero}, "01"},
        {"fgetc", {zero}, "01"},
        {"getc", {zero}, "01"},
        {"fileno", {zero}, "01"},
        {"ftell", {zero}, "01"},
        {"clearerr", {zero}, "I"},
        {"rewind", {zero}, "I"},
        {"fputc", {num(65), zero}, "01"},
        {"putc", {num(65), zero}, "01"},
        {"ungetc", {num(65), zero}, "01"},
        {"fputs", {b, zero}, "01"},
        {"fgets", {b, num(8), zero}, "0"},
        {"fseek", {zero, zero, zero}, "01"},
        {"fgetpos", {zero, b}, "01"},
        {"fsetpos", {zero, b}, "01"},
        {"fread", {b, num(1), num(8), zero}, "0"},
        {"fwrite", {crclinit("ab"), num(1), num(2), zero}, "0"},
        {"setbuf", {zero, zero}, "I"},
    };
    for (const Case& c : cases) {
        // Reset for each row, or the EBADF of the row before would hide one that sets nothing.
        errno = 0;
        EXPECT_EQ(callrow(c.name, c.args).u(), c.result) << c.name;
        EXPECT_EQ(errno, EBADF) << c.name;
    }
    EXPECT_EQ(callrow("fflush", {zero}).u(), "0");
}

// fwrite and write read size x count bytes from the view: a value that holds
// fewer is refused before any call, whatever the stream or descriptor.
TEST_F(Streams, DataShorterThanTheCountIsRefused) {
    std::string path = file("short");
    Term f = callrow("fopen", {crclinit(path), crclinit("w")});
    Term abc = crclinit("abc"), text = Term("[ab]");
    struct Case {
        const char* name;
        std::vector<Term> args;
        const char* result;
    };
    int fd = fileno(stream(f));
    // abc has 3 bytes and [ab] has 4, brackets included. 2 x 2 = 4 is too much for abc but fits
    // [ab]. 2^32 x 2^32 wraps to 0 in 64 bits, so a check on the wrapped product would let it
    // through. A size of 0 needs no bytes and writes no items.
    const Case cases[] = {
        {"fwrite", {abc, num(1), num(4), f}, "Z"},
        {"fwrite", {abc, num(2), num(2), f}, "Z"},
        {"fwrite", {abc, ntrlleaf(uint64_t(1) << 32), ntrlleaf(uint64_t(1) << 32), f}, "Z"},
        {"fwrite", {abc, num(-1), num(1), f}, "Z"},
        {"fwrite", {text, num(1), num(5), f}, "Z"},
        {"write", {num(fd), abc, num(4)}, "Z"},
        {"write", {num(fd), abc, num(-1)}, "Z"},
        {"write", {num(fd), text, num(5)}, "Z"},
        {"fwrite", {abc, num(3), num(1), f}, "1"},
        {"fwrite", {text, num(2), num(2), f}, "2"},
        {"fwrite", {abc, num(0), num(9), f}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(callrow(c.name, c.args).u(), c.result) << c.name;
    // Must come before the write to the descriptor, which bypasses the stream's buffer: otherwise
    // ab could land ahead of abc[ab].
    EXPECT_EQ(callrow("fflush", {f}).u(), "0");
    EXPECT_EQ(callrow("write", {num(fd), abc, num(2)}).u(), "2");
    EXPECT_EQ(callrow("fclose", {f}).u(), "0");
    // The accepted calls account for every byte, so the refused ones wrote nothing.
    EXPECT_EQ(bytes(path), "abc[ab]ab");
}

TEST_F(Streams, WrongKindsCallNothing) {
    std::string path = file("never");
    Term real = realwrap(1.0);
    errno = 0;
    EXPECT_EQ(callrow("fopen", {real, crclinit("w")}).u(), "Z");
    EXPECT_EQ(callrow("fopen", {crclinit(path), real}).u(), "Z");
    EXPECT_EQ(callrow("fclose", {crclinit("x")}).u(), "Z");
    // fputs takes its text by address, unlike fwrite, which accepts a byte string or a text as
    // data.
    EXPECT_EQ(callrow("fputs", {crclinit("x"), addrterm(stdout)}).u(), "Z");
    EXPECT_EQ(callrow("fputs", {Term("[x]"), addrterm(stdout)}).u(), "Z");
    EXPECT_EQ(callrow("fgetpos", {crclinit("x"), num(0)}).u(), "Z");
    EXPECT_EQ(callrow("fdopen", {Term("[1]"), crclinit("w")}).u(), "Z");
    EXPECT_EQ(errno, 0);
    // The path was passed to fopen with a mode of the wrong kind, and no file may come of that.
    EXPECT_EQ(bytes(path), "<missing>");
}

TEST_F(Streams, FilesAndDescriptors) {
    std::string from = file("from"), to = file("to");
    FILE* w = std::fopen(from.c_str(), "w");
    std::fclose(w);
    EXPECT_EQ(callrow("rename", {crclinit(from), crclinit(to)}).u(), "0");
    EXPECT_NE(callrow("rename", {crclinit(from), crclinit(to)}).u(), "0");
    EXPECT_EQ(callrow("remove", {crclinit(to)}).u(), "0");
    EXPECT_EQ(callrow("remove", {crclinit(to)}).u(), "01");
    EXPECT_EQ(callrow("fopen", {crclinit(to), crclinit("r")}).u(), "0");
    errno = 0;
    // The file is missing as well, yet EINVAL is expected and not ENOENT: the mode is judged
    // before the path is opened.
    EXPECT_EQ(callrow("fopen", {crclinit(to), crclinit("q")}).u(), "0");
    EXPECT_EQ(errno, EINVAL);

    EXPECT_EQ(callrow("stdout", {}).u(), addrterm(stdout).u());
    EXPECT_EQ(callrow("stderr", {}).u(), addrterm(stderr).u());
    EXPECT_EQ(callrow("fileno", {addrterm(stderr)}).u(), "2");

    Term t = callrow("tmpfile", {});
    ASSERT_NE(t.u(), "0");
    int fd = fileno(stream(t));
    // Writes beneath the stream, which has nothing buffered. Both share one file offset, now 3.
    EXPECT_EQ(callrow("write", {num(fd), crclinit(std::string("x\0y", 3)), num(3)}).u(), "3");
    char buffer[8] = {};
    // Moves the shared offset back to 0. Without it the read below would start at the end and
    // answer 0.
    EXPECT_EQ(callrow("fseek", {t, num(0), num(SEEK_SET)}).u(), "0");
    EXPECT_EQ(callrow("read", {num(fd), addrterm(buffer), num(8)}).u(), "3");
    EXPECT_EQ(std::string(buffer, 3), std::string("x\0y", 3));
    EXPECT_EQ(callrow("read", {num(fd), addrterm(buffer), num(8)}).u(), "0");
    EXPECT_EQ(callrow("fclose", {t}).u(), "0");

    // fdopen takes the descriptor's low 32 bits; close answers non-zero
    // when it closed the descriptor.
    int d = ::open(folder.c_str(), O_RDONLY);
    ASSERT_GE(d, 0);
    // d + 2^32 has d as its low 32 bits, so d itself is closed and the next close finds nothing
    // open.
    EXPECT_EQ(callrow("close", {num(d + (int64_t(1) << 32))}).u(), "1");
    EXPECT_EQ(callrow("close", {num(d)}).u(), "0");
    EXPECT_EQ(callrow("fdopen", {num(d), crclinit("r")}).u(), "0");

}

// tmpnam names a file that does not exist yet, in the temporary folder:
// in the program's buffer, or in one buffer of its own that the next call
// overwrites. errno is left as it was.
TEST_F(Streams, TmpnamNamesAFreeFileInTheTemporaryFolder) {
    char name[L_tmpnam], other[L_tmpnam];
    // EINTR is a marker. Looking up a name that does not exist sets ENOENT, which must not show
    // through.
    errno = EINTR;
    EXPECT_EQ(callrow("tmpnam", {addrterm(name)}).u(), addrterm(name).u());
    EXPECT_EQ(errno, EINTR);
    // rfind from position 0 can match at the very start and nowhere else, so this tests the
    // prefix.
    EXPECT_EQ(std::string(name).rfind(P_tmpdir "/", 0), 0u) << name;
    EXPECT_LT(std::strlen(name), size_t(L_tmpnam));
    // lstat does not follow links, so a dangling link would also count as a name in use.
    struct stat record;
    EXPECT_NE(::lstat(name, &record), 0);
    EXPECT_EQ(callrow("tmpnam", {addrterm(other)}).u(), addrterm(other).u());
    EXPECT_STRNE(name, other);
    Term own = callrow("tmpnam", {num(0)});
    ASSERT_NE(own.u(), "0");
    // The same address again: the second name has replaced the first in the row's own buffer.
    EXPECT_EQ(callrow("tmpnam", {num(0)}).u(), own.u());
    EXPECT_EQ(std::string(static_cast<const char*>(ntgrpntr(own))).rfind(P_tmpdir "/", 0), 0u);
}

// With SIGPIPE ignored, as at start-up, a write to a pipe whose reader is
// gone answers -1 with EPIPE instead of ending the process.
TEST_F(Streams, ClosedPipeGivesAnError) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The handler belongs to the whole process, so the old one is kept and put back for later
    // tests.
    auto old = std::signal(SIGPIPE, SIG_IGN);
    errno = 0;
    EXPECT_EQ(callrow("write", {num(ends[1]), crclinit("ab"), num(2)}).u(), "01");
    EXPECT_EQ(errno, EPIPE);
    Term f = callrow("fdopen", {num(ends[1]), crclinit("w")});
    ASSERT_NE(f.u(), "0");
    // Succeeds because the byte goes no further than the buffer. The broken pipe is noticed when
    // fflush writes it out.
    EXPECT_EQ(callrow("fputc", {num('a'), f}).u(), ntgrleaf('a').u());
    EXPECT_EQ(callrow("fflush", {f}).u(), "01");
    EXPECT_NE(callrow("ferror", {f}).u(), "0");
    // Closes ends[1] too, which the stream has owned since fdopen. Its answer is left unchecked.
    callrow("fclose", {f});
    std::signal(SIGPIPE, old);
}

}  // namespace
