/*
 * Gathers independent helpers, most of them pure functions of their arguments. The argument arrays
 * are the exception in ownership: argvmake and argvnone allocate with malloc, and the caller hands
 * the result to argvfree. lenswrap writes a record of four address bytes, two fields each behind a
 * length byte, and a tail; the readers find their place again from the start through lensspan, so
 * they need no shared state. strssane and strscstr both choose their way by the kind of the value.
 */
#include "text/unlinked/utilities.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "numbers/integers.h"
#include "numbers/native.h"
#include "term/base/stops.h"
#include "term/graph/kinds.h"
#include "text/bytes/charclasses.h"
#include "text/bytes/collation.h"
#include "text/bytes/smalladdresses.h"
#include "text/unlinked/patterns.h"
#include "text/values/bytestrings.h"
#include "text/values/bytetrees.h"
#include "text/values/data.h"
#include "text/values/posts.h"
#include "text/values/render.h"

namespace {

constexpr size_t dgtsroom = 98;
constexpr unsigned char lensbias = 32;
constexpr size_t lensfield = 4;  // the first length byte

// The copy must come from malloc because argvfree releases it with free. A zero byte inside s is
// copied, but C readers will stop there.
char* heapcopy(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    SURE(out, "malloc");
    std::memcpy(out, s.data(), s.size());
    out[s.size()] = 0;
    return out;
}

// The count must stay below 64, or the shift that builds the mask is undefined.
uint64_t bits(uint64_t w, int low, int count) { return (w >> low) & ((uint64_t(1) << count) - 1); }

// Where a field of the record begins and how long it is, kept inside the
// record: the length byte at `at` (missing or below the bias: 0).
struct Span {
    size_t from, size;
};

// The start never passes the end of u, so callers can hand it to substr. A length byte of 35 asks
// for 3 bytes; with only 2 left the span gets 2.
Span lensspan(const std::string& u, size_t at) {
    if (at >= u.size()) return {u.size(), 0};
    unsigned char c = static_cast<unsigned char>(u[at]);
    size_t want = c >= lensbias ? c - lensbias : 0;
    size_t from = at + 1;
    return {from, std::min(want, u.size() - from)};
}

}  // namespace

char** argvmake(std::string u) {
    // A text has one line more than it has newlines, so an empty text still makes one entry and a
    // final newline adds an entry for the empty line after it. The allocation adds a slot for the
    // null.
    size_t lines = 1;
    for (char c : u) lines += c == '\n';
    char** a = static_cast<char**>(std::malloc((lines + 1) * sizeof(char*)));
    SURE(a, "malloc");
    size_t start = 0, k = 0;
    for (;;) {
        size_t end = u.find('\n', start);
        if (end == std::string::npos) end = u.size();
        a[k++] = heapcopy(jaysflip(u.substr(start, end - start)));
        // A newline lies below the size, so the two are equal only when none was left to find.
        if (end == u.size()) break;
        start = end + 1;
    }
    a[k] = nullptr;
    return a;
}

char** argvnone() {
    char** a = static_cast<char**>(std::malloc(sizeof(char*)));
    SURE(a, "malloc");
    a[0] = nullptr;
    return a;
}

// The walk relies on the closing null, and the array pointer itself must not be null.
void argvfree(char** a) {
    for (char** p = a; *p; ++p) std::free(*p);
    std::free(a);
}

std::string cordtrim(std::string u) {
    std::string v = u.substr(std::min(u.find_first_not_of('_'), u.size()));
    // A name of underscores alone is empty by now and fails this check.
    SURE(cstrsize(v), "cstrsize(v)");
    return v;
}

BigNatural cordvalu(std::string u) {
    size_t i = std::min(u.find_first_not_of('_'), u.size());
    BigNatural v = strnzero();
    for (size_t k = i; k < u.size(); ++k) v = strnpluw(strnmulw(v, 27), alowfill(static_cast<unsigned char>(u[k])));
    v = strnmulw(v, 2);
    // Each underscore doubles the number and adds 1: a rest worth 5 becomes 10, and one underscore
    // makes it 21. The count of trailing 1 bits thus tells the underscores apart.
    for (size_t k = 0; k < i; ++k) v = strnpluw(strnmulw(v, 2), 1);
    return v;
}

// The last component without its "/", then every earlier one with its "/",
// last first.
std::string filerevs(std::string u) {
    if (u == ".") return ".";
    SURE(u.size(), "u.size()");
    SURE(u[0] == '/', "u[0]=='/'");
    std::vector<std::string> firsts;
    int64_t at = 0;
    for (int64_t next; (next = cstrfind(at + 1, u, "/")) >= 0; at = next) firsts.push_back(u.substr(size_t(at), size_t(next - at)));
    // With one component the loop collects nothing, and this drops just the leading slash; "/"
    // alone gives an empty text.
    std::string out = u.substr(size_t(at) + 1);
    for (size_t k = firsts.size(); k-- > 0;) out += firsts[k];
    return out;
}

std::string fileroot(std::string v) {
    std::vector<std::string> firsts;
    std::string out;
    for (;;) {
        if (v == ".") {
            out = ".";
            break;
        }
        size_t a = v.find('/');
        if (a == std::string::npos) {
            out = "/" + v;
            break;
        }
        firsts.push_back(v.substr(0, a));
        v = v.substr(a + 1);
    }
    // "bin/local/usr" leaves "/usr" in out, then gains "/local" and "/bin".
    for (size_t k = firsts.size(); k-- > 0;) out += "/" + firsts[k];
    return out;
}

std::string filedgts(int64_t x) {
    char buffer[dgtsroom];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(x));
    return buffer;
}

uint64_t filegeta(uint64_t w) { return bits(w, 0, 30); }
uint64_t filegetb(uint64_t w) { return bits(w, 30, 30); }
uint64_t filegetc(uint64_t w) { return bits(w, 60, 2); }
uint64_t filegetd(uint64_t w) { return bits(w, 62, 2); }

// Colours 0-7 become the terminal codes 30-37, and 8-15 the bright codes 90-97.
int64_t fileansi(unsigned char b) { return b < 8 ? b + 30 : b + 82; }

int64_t grssrand() { return std::rand() % 255 + 11; }

int64_t grssrule(unsigned char c) {
    switch (c) {
        case ' ':
        case '.': return 0;
        case ',': return 1;
        case ':': return 2;
        case ';': return 3;
        default: bothfail("grssrule");
    }
}

std::string lenswrap(int32_t a, std::string x, std::string y, BitString t) {
    addrseal(a);
    // The pattern length check is reused to cap a field at 63 bytes, so its length byte stays
    // within 32 to 95.
    termseal(x);
    termseal(y);
    bitsseal(t);
    return longbyte(addrvalu(uint32_t(a))) + charcstr(static_cast<unsigned char>(x.size() + lensbias)) + x +
           charcstr(static_cast<unsigned char>(y.size() + lensbias)) + y + t;
}

int64_t lensaddr(std::string u) {
    // Seven bytes are the least accepted: four for the address, two length bytes and one of the
    // tail.
    SURE(cstrsize(u) > 6, "cstrsize(u)>6");
    return cstrcode(u.substr(0, 4));
}

std::string lensfrst(std::string u) {
    Span f = lensspan(u, lensfield);
    return u.substr(f.from, f.size);
}

std::string lensnext(std::string u) {
    Span f = lensspan(u, lensfield);
    Span n = lensspan(u, f.from + f.size);
    return u.substr(n.from, n.size);
}

std::string lensrest(std::string u) {
    Span f = lensspan(u, lensfield);
    Span n = lensspan(u, f.from + f.size);
    // Both spans are clamped to the record, so this start is at most its size and substr cannot
    // throw.
    return u.substr(n.from + n.size);
}

// Every "]" of the body must close one of the three escapes.
bool strssane(Term v) {
    char m = sematype(v);
    if (m == kindpost || m == kindbits) return true;
    if (m != kindzits) return false;
    std::string body = shotbody(v);
    for (size_t j = body.size(); j-- > 0;) {
        if (body[j] != ']') continue;
        // strchr also finds the closing zero of its set, so a zero byte between the brackets needs
        // the last test.
        if (j < 2 || body[j - 2] != '[' || !std::strchr("pqr", body[j - 1]) || !body[j - 1]) return false;
        j -= 2;
    }
    return true;
}

// A "[" that ends the body is a bad escape like any other.
std::string strscstr(Term v) {
    char m = sematype(v);
    if (m == kindpost) return crclcstr(v);
    if (m == kindbits) {
        const char* at = static_cast<const char*>(ntgrpntr(v));
        // The integer must be 0 or the address of a zero-ended string that can still be read.
        return at ? std::string(at) : std::string();
    }
    SURE(m == kindzits, "m=='u'");
    std::string body = shotbody(v), out;
    for (size_t i = 0; i < body.size();) {
        if (body[i] != '[') {
            out += body[i++];
            continue;
        }
        char e = i + 1 < body.size() ? body[i + 1] : 0;
        SURE(e == 'p' || e == 'q' || e == 'r', "0");
        out += e == 'p' ? '\n' : e == 'q' ? '[' : ']';
        i += 3;
    }
    return out;
}
