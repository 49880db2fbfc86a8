#include "text/unlinked/escapes.h"

#include "term/base/stops.h"
#include "text/values/bytestrings.h"
#include "text/values/render.h"

namespace {

constexpr unsigned char esc = 27;
const std::string markers[] = {"\033r", "\033g", "\033y"};

unsigned char at(const std::string& u, size_t i) { return static_cast<unsigned char>(u[i]); }

bool isparam(unsigned char c) { return c >= 48 && c <= 63; }
bool isinter(unsigned char c) { return c >= 32 && c <= 47; }

// Past the parameter and intermediate bytes of a control sequence at i.
size_t skipcsi(const std::string& u, size_t i) {
    while (i < u.size() && isparam(at(u, i))) ++i;
    while (i < u.size() && isinter(at(u, i))) ++i;
    return i;
}

// One unit of the validity walk at i, other than an escape before a high
// byte: its length, or 0 when the text ends inside it. peek is set when the
// decision read the byte just after the unit.
size_t unitat(const std::string& u, size_t i, bool& peek) {
    peek = false;
    unsigned char c = at(u, i);
    if (c >= 128) {
        int64_t n = cstrhigh(u, int64_t(i));
        if (n == 1 || n > 4) return 1;
        for (int64_t k = 1; k < n; ++k) {
            if (i + size_t(k) >= u.size()) return 0;
            if (cstrhigh(u, int64_t(i) + k) != 1) {
                peek = true;
                return size_t(k);
            }
        }
        return size_t(n);
    }
    if (c != esc) return 1;
    if (i + 1 >= u.size()) return 0;
    if (at(u, i + 1) != '[') return 2;
    size_t j = skipcsi(u, i + 2);
    if (j >= u.size()) return 0;
    if (at(u, j) >= 128) {
        peek = true;
        return j - i;
    }
    return j + 1 - i;
}

bool escapehigh(const std::string& u, size_t i) { return at(u, i) == esc && i + 1 < u.size() && at(u, i + 1) >= 128; }

}  // namespace

bool lowsbyte(unsigned char c) { return c < 128; }

// An escape before a high byte takes the shortest run after it that is valid
// on its own. A run ends valid exactly where a unit ends without having read
// the byte after it; an escape before a high byte inside the run ends where
// that inner run ends, so the nested searches share one scan.
bool mailsane(std::string u) {
    size_t i = 0;
    while (i < u.size()) {
        if (!escapehigh(u, i)) {
            bool peek;
            size_t n = unitat(u, i, peek);
            if (!n) return false;
            i += n;
            continue;
        }
        size_t s = i + 1;
        for (;;) {
            if (s >= u.size()) return false;
            if (escapehigh(u, s)) {
                ++s;
                continue;
            }
            bool peek;
            size_t n = unitat(u, s, peek);
            if (!n) return false;
            s += n;
            if (!peek) break;
        }
        i = s;
    }
    return true;
}

void mailseal(std::string u) { SURE(mailsane(u), "mailsane(u)"); }

namespace {

// The size of the first glyph of a valid, non-empty text.
size_t glyphsize(const std::string& u) {
    mailseal(u);
    SURE(!u.empty(), "u!=\"\"");
    if (lowsbyte(at(u, 0)) && at(u, 0) != esc) return 1;
    SURE(at(u, 0) == esc, "u[0]=='\\033'");
    if (at(u, 1) != '[') return 2;
    return skipcsi(u, 2) + 1;
}

}  // namespace

std::string mailhead(std::string u) { return u.substr(0, glyphsize(u)); }

std::string mailtail(std::string u) { return u.substr(glyphsize(u)); }

std::string maillast(std::string u) {
    for (std::string rest = mailtail(u); !rest.empty(); rest = mailtail(u)) u = rest;
    return u;
}

std::string mailpeel(std::string u) {
    mailseal(u);
    SURE(u.size(), "u.size()");
    return u.substr(0, u.size() - maillast(u).size());
}

bool ergbsane(std::string u) {
    for (const std::string& m : markers)
        if (u == m) return true;
    return false;
}

void ergbseal(std::string u) { SURE(ergbsane(u), "ergbsane(u)"); }

int64_t ergbrgbe(std::string u) {
    ergbseal(u);
    for (int64_t k = 0; k < 3; ++k)
        if (u == markers[k]) return k + 1;
    bothfail("ergbrgbe");
}

std::string ergbtext(std::string u) {
    unsigned char colour = nopqself;
    std::string out;
    while (!u.empty()) {
        std::string h = mailhead(u);
        if (ergbsane(h)) {
            colour = static_cast<unsigned char>(ergbrgbe(h));
        } else {
            SURE(h.size() == 1, "h.size()==1");
            cussseal(at(h, 0));
            out += char(cussnopq(colour, at(h, 0)));
        }
        u = mailtail(u);
    }
    return out;
}

bool ergbwell(std::string u) {
    while (!u.empty()) {
        std::string h = mailhead(u);
        if (!ergbsane(h) && (h.size() != 1 || !cusssane(at(h, 0)))) return false;
        u = mailtail(u);
    }
    return true;
}

bool rgbesane(int64_t u) { return u >= 1 && u <= 3; }

void rgbeseal(int64_t u) { SURE(rgbesane(u), "rgbesane(u)"); }

std::string rgbeergb(int64_t u) {
    rgbeseal(u);
    return markers[u - 1];
}

int64_t rgbenumb(int64_t u) {
    rgbeseal(u);
    return u;
}

namespace {

unsigned char code7(uint64_t cell) { return cell & 127; }
unsigned char foreof(uint64_t cell) { return (cell >> 8) & 15; }
bool samecolour(uint64_t cell) { return foreof(cell) == runeback(cell); }
bool hiddenblank(uint64_t cell) { return samecolour(cell) && code7(cell) == 32; }

constexpr uint64_t brightback = 1u << 15;

}  // namespace

uint64_t runemake(unsigned char b, unsigned char k) { return uint64_t(k) * 256 + b; }

uint64_t runeblnk(uint64_t k) { return k * 0x1100 + 32; }

unsigned char runeback(uint64_t cell) { return (cell >> 12) & 15; }

// A same-coloured cell shows in the opposite colour and brightness of its
// background, so its character stays visible.
unsigned char runefore(uint64_t cell) {
    if (!samecolour(cell)) return foreof(cell);
    return static_cast<unsigned char>(7 - runeback(cell) % 8 + ((cell & brightback) ? 0 : 8));
}

unsigned char runeface(uint64_t cell) {
    unsigned char c = code7(cell);
    if (hiddenblank(cell)) return ' ';
    if (c >= 33 && c <= 126) return c;
    switch (c) {
        case 0: return '[';
        case 27: return '(';
        case 28: return ')';
        case 29: return '{';
        case 30: return '}';
        case 31: return ']';
        case 32: return '<';
        case 127: return '>';
        default: return static_cast<unsigned char>(c + 64);
    }
}

bool runectrl(uint64_t cell) { return !hiddenblank(cell) && (code7(cell) == 127 || code7(cell) <= 32); }

bool runeshow(uint64_t cell) { return !hiddenblank(cell); }

bool runeveil(uint64_t cell) { return samecolour(cell) && code7(cell) != 32; }

bool runereds(uint64_t cell) {
    unsigned char b = cell & 255;
    return (b >= 161 && b <= 254) || (b == 160 && samecolour(cell));
}
