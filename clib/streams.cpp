#include "clib/streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "term/base/stops.h"
#include "text/values/cviews.h"

namespace {

// The argument kinds of this module: a text view, an integer used as a
// stream, an address, a descriptor or a count (the kind A included), and a
// natural.
using enum Bindkind;

// The conversions this module adds to the shared ones.
FILE* strmfile(Term app, int n, int k) { return static_cast<FILE*>(bindpntr(app, n, k)); }
long strmlong(Term app, int n, int k) { return long(ntgrlong(regsargu(app, n, k))); }
size_t strmnatl(Term app, int n, int k) { return size_t(ntrllong(regsargu(app, n, k))); }

// The C library has no answer for a null stream but a crash, so the call is
// not made: errno reads EBADF and the builtin answers its own failure value.
bool strmnull(FILE* f) {
    if (f) return false;
    errno = EBADF;
    return true;
}

Term strmint(int64_t v) { return ntgrleaf(v); }

// The answer of a call that writes to or flushes a stream: the cause of a
// first failure of standard output is kept before anything else can change
// errno (the argument is the call's result, so the call has returned).
Term strmsent(int64_t v) {
    bothkeep();
    return strmint(v);
}

Term strmstdout(Term) { return bindaddr(stdout); }

Term strmstderr(Term) { return bindaddr(stderr); }

// A null path, mode, string, buffer or record (the integer 0) reaches no C
// function: the row answers its failure value with errno EFAULT (bindnull).
Term strmfopen(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    const char *path = bindtext(app, 2, 1), *mode = bindtext(app, 2, 2);
    if (bindnull(path) || bindnull(mode)) return bindaddr(nullptr);
    return bindaddr(std::fopen(path, mode));
}

Term strmfdopen(Term app) {
    if (!bindsane(app, {ntgr, text})) return opndfail();
    const char* mode = bindtext(app, 2, 2);
    if (bindnull(mode)) return bindaddr(nullptr);
    return bindaddr(fdopen(bindcint(app, 2, 1), mode));
}

// The one-stream calls that answer an int: EOF, -1, for a null stream.
template <int (*call)(FILE*)>
Term strmone(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    FILE* f = strmfile(app, 1, 1);
    if (strmnull(f)) return strmint(EOF);
    return strmint(call(f));
}

int strmcallfclose(FILE* f) { return std::fclose(f); }
int strmcallfeof(FILE* f) { return std::feof(f); }
int strmcallferror(FILE* f) { return std::ferror(f); }
int strmcallfgetc(FILE* f) { return std::fgetc(f); }
int strmcallgetc(FILE* f) { return getc(f); }
int strmcallfileno(FILE* f) { return fileno(f); }

// The null stream is valid here: it flushes every output stream.
Term strmfflush(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return strmsent(std::fflush(strmfile(app, 1, 1)));
}

Term strmftell(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    FILE* f = strmfile(app, 1, 1);
    if (strmnull(f)) return strmint(-1);
    return strmint(std::ftell(f));
}

Term strmclearerr(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    FILE* f = strmfile(app, 1, 1);
    if (!strmnull(f)) std::clearerr(f);
    bothkeep();
    return bindunit();
}

Term strmrewind(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    FILE* f = strmfile(app, 1, 1);
    if (!strmnull(f)) std::rewind(f);
    bothkeep();
    return bindunit();
}

Term strmgetchar(Term) { return strmint(std::getchar()); }

Term strmputchar(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return strmsent(std::putchar(bindcint(app, 1, 1)));
}

Term strmputs(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    const char* text = bindtext(app, 1, 1);
    if (bindnull(text)) return strmint(EOF);
    return strmsent(std::puts(text));
}

Term strmperror(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    std::perror(bindtext(app, 1, 1));
    return bindunit();
}

// The calls of a character and a stream: EOF for a null stream.
template <int (*call)(int, FILE*)>
Term strmchar(Term app) {
    if (!bindsane(app, {ntgr, ntgr})) return opndfail();
    int c = bindcint(app, 2, 1);
    FILE* f = strmfile(app, 2, 2);
    if (strmnull(f)) return strmint(EOF);
    return strmsent(call(c, f));
}

int strmcallfputc(int c, FILE* f) { return std::fputc(c, f); }
int strmcallputc(int c, FILE* f) { return putc(c, f); }
int strmcallungetc(int c, FILE* f) { return std::ungetc(c, f); }

// The string is an address only: a text value fails the integer check.
Term strmfputs(Term app) {
    if (!bindsane(app, {ntgr, ntgr})) return opndfail();
    const char* s = static_cast<const char*>(bindpntr(app, 2, 1));
    FILE* f = strmfile(app, 2, 2);
    if (bindnull(s) || strmnull(f)) return strmint(EOF);
    return strmsent(std::fputs(s, f));
}

Term strmfgets(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr})) return opndfail();
    char* buffer = static_cast<char*>(bindpntr(app, 3, 1));
    int size = bindcint(app, 3, 2);
    FILE* f = strmfile(app, 3, 3);
    if (bindnull(buffer) || strmnull(f)) return bindaddr(nullptr);
    return bindaddr(std::fgets(buffer, size, f));
}

// The origin is this host's SEEK_SET, SEEK_CUR or SEEK_END.
Term strmfseek(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr})) return opndfail();
    FILE* f = strmfile(app, 3, 1);
    long offset = strmlong(app, 3, 2);
    int origin = bindcint(app, 3, 3);
    if (strmnull(f)) return strmint(-1);
    return strmint(std::fseek(f, offset, origin));
}

// The program's record holds the offset alone; the host's fpos_t (16 bytes
// here) also carries a multibyte shift state, which byte streams leave in
// its initial state. The record is copied bytewise: the program's address
// need not be aligned.
static_assert(sizeof(std::fpos_t::__pos) == strmposn, "the offset fills the record");

Term strmfgetpos(Term app) {
    if (!bindsane(app, {ntgr, ntgr})) return opndfail();
    FILE* f = strmfile(app, 2, 1);
    void* record = bindpntr(app, 2, 2);
    if (strmnull(f) || bindnull(record)) return strmint(-1);
    std::fpos_t host;
    int r = std::fgetpos(f, &host);
    if (r == 0) {
        int64_t offset = host.__pos;
        std::memcpy(record, &offset, strmposn);
    }
    return strmint(r);
}

Term strmfsetpos(Term app) {
    if (!bindsane(app, {ntgr, ntgr})) return opndfail();
    FILE* f = strmfile(app, 2, 1);
    const void* record = bindpntr(app, 2, 2);
    if (strmnull(f) || bindnull(record)) return strmint(-1);
    int64_t offset;
    std::memcpy(&offset, record, strmposn);
    std::fpos_t host{};
    host.__pos = offset;
    return strmint(std::fsetpos(f, &host));
}

Term strmfread(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr, ntgr})) return opndfail();
    void* buffer = bindpntr(app, 4, 1);
    size_t size = bindsize(app, 4, 2), count = bindsize(app, 4, 3);
    FILE* f = strmfile(app, 4, 4);
    if (bindnull(buffer) || strmnull(f)) return ntrlleaf(0);
    return ntrlleaf(std::fread(buffer, size, count, f));
}

// size x count bytes are read from the data: a byte string or text that
// holds fewer (or a product past 64 bits) is refused before the call.
Term strmfwrite(Term app) {
    if (!bindsane(app, {text, ntrl, ntrl, ntgr})) return opndfail();
    size_t size = strmnatl(app, 4, 2), count = strmnatl(app, 4, 3), want;
    bool wraps = __builtin_mul_overflow(size, count, &want);
    if (!bindfits(app, 4, 1, wraps ? SIZE_MAX : want)) return opndfail();
    const char* data = bindtext(app, 4, 1);
    FILE* f = strmfile(app, 4, 4);
    if (bindnull(data) || strmnull(f)) return strmint(0);
    return strmsent(int64_t(std::fwrite(data, size, count, f)));
}

Term strmsetbuf(Term app) {
    if (!bindsane(app, {ntgr, ntgr})) return opndfail();
    FILE* f = strmfile(app, 2, 1);
    char* buffer = static_cast<char*>(bindpntr(app, 2, 2));
    if (!strmnull(f)) std::setbuf(f, buffer);
    return bindunit();
}

Term strmremove(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    const char* path = bindtext(app, 1, 1);
    if (bindnull(path)) return strmint(-1);
    return strmint(std::remove(path));
}

Term strmrename(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    const char *from = bindtext(app, 2, 1), *to = bindtext(app, 2, 2);
    if (bindnull(from) || bindnull(to)) return strmint(-1);
    return strmint(std::rename(from, to));
}

Term strmtmpfile(Term) { return bindaddr(std::tmpfile()); }

// A name in the temporary folder that no file holds now, as the C library's
// tmpnam makes one ("file" and six letters or digits drawn from the system's
// random source), made here because linking tmpnam draws a warning on every
// binary. It goes into the program's buffer, or into the one buffer of this
// module, which the next call overwrites; null when no random bytes can be
// had, when the folder cannot be searched, or when every try is taken.
char* strmtempname(char* buffer) {
    static char own[L_tmpnam];
    constexpr std::string_view folder = P_tmpdir "/file";
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr size_t drawn = 6;
    constexpr int tries = 100;
    static_assert(folder.size() + drawn < L_tmpnam, "the name fits the host's longest temporary name");
    char* name = buffer ? buffer : own;
    int saved = errno;
    for (int k = 0; k < tries; ++k) {
        unsigned char bytes[drawn];
        if (::getentropy(bytes, drawn) != 0) return nullptr;
        std::memcpy(name, folder.data(), folder.size());
        for (size_t i = 0; i < drawn; ++i) name[folder.size() + i] = alphabet[bytes[i] % alphabet.size()];
        name[folder.size() + drawn] = '\0';
        struct stat record;
        if (::lstat(name, &record) == 0) continue;
        if (errno != ENOENT) return nullptr;
        errno = saved;
        return name;
    }
    errno = EEXIST;
    return nullptr;
}

Term strmtmpnam(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return bindaddr(strmtempname(static_cast<char*>(bindpntr(app, 1, 1))));
}

// Descriptors bypass the streams' buffers; the count takes this host's
// size_t.
Term strmread(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr})) return opndfail();
    void* buffer = bindpntr(app, 3, 2);
    if (bindnull(buffer)) return strmint(-1);
    return strmint(::read(bindcint(app, 3, 1), buffer, bindsize(app, 3, 3)));
}

Term strmwrite(Term app) {
    if (!bindsane(app, {ntgr, text, ntgr})) return opndfail();
    size_t count = bindsize(app, 3, 3);
    if (!bindfits(app, 3, 2, count)) return opndfail();
    const char* data = bindtext(app, 3, 2);
    if (bindnull(data)) return strmint(-1);
    return strmint(::write(bindcint(app, 3, 1), data, count));
}

// A handle here is a descriptor: non-zero when close(2) closed it.
Term strmclose(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return strmint(::close(bindcint(app, 1, 1)) == 0 ? 1 : 0);
}

}  // namespace

void strmrows(BuiltinTable& table) {
    regsputs(table, "stdout", 0, strmstdout);
    regsputs(table, "stderr", 0, strmstderr);
    regsputs(table, "fopen", 2, strmfopen);
    regsputs(table, "fdopen", 2, strmfdopen);
    regsputs(table, "fclose", 1, strmone<strmcallfclose>);
    regsputs(table, "feof", 1, strmone<strmcallfeof>);
    regsputs(table, "ferror", 1, strmone<strmcallferror>);
    regsputs(table, "fflush", 1, strmfflush);
    regsputs(table, "fgetc", 1, strmone<strmcallfgetc>);
    regsputs(table, "getc", 1, strmone<strmcallgetc>);
    regsputs(table, "fileno", 1, strmone<strmcallfileno>);
    regsputs(table, "ftell", 1, strmftell);
    regsputs(table, "clearerr", 1, strmclearerr);
    regsputs(table, "rewind", 1, strmrewind);
    regsputs(table, "getchar", 0, strmgetchar);
    regsputs(table, "putchar", 1, strmputchar);
    regsputs(table, "puts", 1, strmputs);
    regsputs(table, "perror", 1, strmperror);
    regsputs(table, "fputc", 2, strmchar<strmcallfputc>);
    regsputs(table, "putc", 2, strmchar<strmcallputc>);
    regsputs(table, "ungetc", 2, strmchar<strmcallungetc>);
    regsputs(table, "fputs", 2, strmfputs);
    regsputs(table, "fgets", 3, strmfgets);
    regsputs(table, "fseek", 3, strmfseek);
    regsputs(table, "fgetpos", 2, strmfgetpos);
    regsputs(table, "fsetpos", 2, strmfsetpos);
    regsputs(table, "fread", 4, strmfread);
    regsputs(table, "fwrite", 4, strmfwrite);
    regsputs(table, "setbuf", 2, strmsetbuf);
    regsputs(table, "remove", 1, strmremove);
    regsputs(table, "rename", 2, strmrename);
    regsputs(table, "tmpfile", 0, strmtmpfile);
    regsputs(table, "tmpnam", 1, strmtmpnam);
    regsputs(table, "read", 3, strmread);
    regsputs(table, "write", 3, strmwrite);
    regsputs(table, "close", 1, strmclose);
}
