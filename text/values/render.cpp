/*
 * Turns bytes into printable glyphs and back, and builds coloured terminal text. charnopq keeps
 * printable bytes, lowers 161 to 254 by 128, and takes the rest from two glyph strings; nopqchar
 * undoes this with a reverse table made from the same strings. cussshow walks a text once, joining
 * these glyphs with colour escapes picked by cussrank.
 */
#include "text/values/render.h"

#include <array>
#include <cstdio>

#include "term/base/stops.h"
#include "text/bytes/digits.h"

namespace {

// Glyphs of the bytes 127 to 160, in order.
constexpr const char* glyphlow = "~!@#$%^&*<>-|+/=\\.`'\":;?0123456789";
constexpr int glyphlowsize = 34;
// Glyphs of the bytes 255 and 0 to 32, indexed by (byte + 1) mod 256.
constexpr const char* glyphwrap = "]JABCDEFGHI,KLMNOPQRSTUVWXYZ(){}[_";
constexpr int glyphwrapsize = 34;

constexpr const char* escplain = "\033[m";
constexpr const char* escgreen = "\033[32m";
constexpr const char* escred = "\033[31m";

enum class Run { plain, green, red };

Run cussrank(unsigned char c) {
    if (cusssane(c)) return Run::plain;
    // Byte 160 is red here, though charnopq takes its glyph from the table and not by subtracting
    // 128.
    if (c >= 160 && c <= 254) return Run::red;
    return Run::green;
}

// The table-class byte of each glyph: the two tables share no glyph and
// together hold every glyph 33-126 but the lower-case letters, which the
// caller folds to upper case first.
std::array<unsigned char, 128> tablbyte() {
    std::array<unsigned char, 128> out{};
    for (int k = 0; k < glyphlowsize; ++k) out[static_cast<unsigned char>(glyphlow[k])] = static_cast<unsigned char>(127 + k);
    // This inverts the (c + 1) % 256 index of charnopq: k = 0 gives 255, k = 1 gives 0 and k = 33
    // gives 32.
    for (int k = 0; k < glyphwrapsize; ++k)
        out[static_cast<unsigned char>(glyphwrap[k])] = static_cast<unsigned char>((k + 255) % 256);
    return out;
}

}  // namespace

unsigned char charnopq(unsigned char c) {
    if (c >= 33 && c <= 126) return c;
    if (c >= 161 && c <= 254) return static_cast<unsigned char>(c - 128);
    if (c >= 127 && c <= 160) return static_cast<unsigned char>(glyphlow[c - 127]);
    // The sum is an int, so 255 reaches 256 and wraps to index 0, while 0 takes index 1, "J".
    return static_cast<unsigned char>(glyphwrap[(c + 1) % 256]);
}

unsigned char nopqchar(unsigned char rank, unsigned char glyph) {
    // This comes before the class tests, so neither byte is shifted by 128 or reaches the range
    // check below.
    if (glyph == ' ' || glyph == '\n') return glyph;
    if (rank == nopqself) return glyph;
    if (rank == nopqhigh) return static_cast<unsigned char>(glyph + 128);
    // Built on the first call that gets here and kept. Any rank other than nopqself and nopqhigh
    // is treated as the table class.
    static const std::array<unsigned char, 128> table = tablbyte();
    if (glyph >= 'a' && glyph <= 'z') glyph = static_cast<unsigned char>(glyph - 'a' + 'A');
    // The check also keeps the index inside the 128 entries.
    if (glyph < 33 || glyph > 126) bothfail("nopqchar");
    return table[glyph];
}

// Bytes 0-31 pair up on sixteen symbols, 130-255 on the digit alphabet
// without its comma.
unsigned char chardens(unsigned char c) {
    if (c == '\n' || (c >= 32 && c <= 126)) return c;
    // Newline has already returned, so byte 11 is the only one here to use index 5.
    if (c < 32) return static_cast<unsigned char>("~!@#$%^&*<>-|+/="[c / 2]);
    if (c == 127) return '{';
    if (c == 128) return '%';
    if (c == 129) return '}';
    // 130 and 131 share index 1, and 255 reaches 63, the last of the 64 symbols. Starting at 1
    // skips the comma.
    return static_cast<unsigned char>(basealfa[1 + (c - 130) / 2]);
}

bool cusssane(unsigned char c) { return c == '\n' || (c >= 32 && c <= 126); }

void cussseal(unsigned char c) { SURE(cusssane(c), "cusssane(u)"); }

std::string cussshow(std::string s) {
    std::string out;
    out.reserve(s.size());
    Run now = Run::plain;
    for (unsigned char c : s) {
        Run run = cussrank(c);
        // An escape marks a change of run only: "a", byte 1, byte 2, "b" comes out as "a", the
        // green escape, "AB", the plain escape, "b".
        if (run != now) {
            out += run == Run::plain ? escplain : run == Run::green ? escgreen : escred;
            now = run;
        }
        // Blank and newline bypass charnopq, which would show them as "_" and ",".
        out += (c == '\n' || c == ' ') ? char(c) : char(charnopq(c));
    }
    if (now != Run::plain) out += escplain;
    return out;
}

unsigned char cussnopq(unsigned char rank, unsigned char glyph) { return nopqchar(rank, glyph); }

// As signed values, bytes from 128 up are negative and fail, while 127 passes, unlike in cusssane.
bool cutssane(unsigned char c) { return c == '\n' || static_cast<signed char>(c) >= 32; }

void cutsseal(unsigned char c) { SURE(cutssane(c), "cutssane(u)"); }

std::string cutstext(const void* address) {
    char buffer[32];
    int k = std::snprintf(buffer, sizeof buffer, "%p", address);
    return std::string(buffer, k > 0 ? size_t(k) : 0);
}
