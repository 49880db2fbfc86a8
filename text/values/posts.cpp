/*
 * Packs byte strings into text leaves behind a length field, reads them back, and converts them to
 * bracketed text, bit trees and numbers. The readers of sizes and bytes go through postread, which
 * checks the kind of the leaf and then parses the field afresh on each call. A broken field gives
 * an empty range there, not a failure. Functions that return a new byte string build it with
 * crclinit, so its field and bytes agree. crclbits and ordschar run one numbering in opposite
 * directions.
 */
#include "text/values/posts.h"

#include <cstring>

#include "numbers/bitlists.h"
#include "numbers/native.h"
#include "numbers/naturals.h"
#include "numbers/numbertext.h"
#include "term/graph/shapes.h"
#include "text/bytes/digits.h"

namespace {

constexpr char postopen = '(';
constexpr char postclose = ')';
constexpr int postradix = 64;

// What the length field of a "(" leaf says: where ")" stands and how many
// bytes follow it. A broken field reads as no bytes at all.
struct PostField {
    size_t open;
    size_t size;
    bool fine;
};

PostField postfield(const Node* x) {
    const char* text = nodetext(x);
    size_t total = nodesize(x);
    size_t j = 1;
    while (j < total && text[j] != postclose) ++j;
    // The last index stands in for the missing bracket, so open + 1 is the end of the text and the
    // view taken there is empty but in bounds.
    if (j >= total) return {total ? total - 1 : 0, 0, false};
    size_t room = total - j - 1;
    uint64_t length = 0;
    for (size_t i = 1; i < j; ++i) {
        int64_t d = facetry(static_cast<unsigned char>(text[i]));
        if (d < 0) return {j, 0, false};
        length = length * postradix + uint64_t(d);
        // Testing at each step keeps length within room before the next multiplication, so a long
        // field cannot wrap round to a small, believable length. Claiming fewer bytes than room is
        // accepted, and the surplus is ignored.
        if (length > room) return {j, 0, false};
    }
    return {j, size_t(length), true};
}

PostField postread(const Term& p) {
    crclseal(p);
    return postfield(p.n);
}

// The view points into the node's own text, so p must stay alive while it is used.
std::string_view postbytes(const Term& p) {
    PostField f = postread(p);
    return std::string_view(nodetext(p.n) + f.open + 1, f.size);
}

}  // namespace

Term crclinit(std::string s) {
    // A 64-bit size needs at most 11 symbols of 6 bits each.
    char digits[16];
    size_t d = sizeof digits;
    // Symbols come out lowest first, so the buffer fills from its end. Size 65 gives two symbols
    // of value 1; size 0 gives none, hence "()".
    for (uint64_t n = s.size(); n != 0; n /= postradix) digits[--d] = basechar(int64_t(n % postradix));
    std::string text;
    text.reserve(2 + (sizeof digits - d) + s.size());
    text += postopen;
    text.append(digits + d, sizeof digits - d);
    text += postclose;
    text += s;
    return Term(std::move(text));
}

bool crclsane(Term p) { return p.t() == postopen; }

void crclseal(Term p) { SURE(crclsane(std::move(p)), "crclsane(p)"); }

bool crclfine(Term p) { return crclsane(p) && postfield(p.n).fine; }

int64_t crclopen(Term p) { return int64_t(postread(p).open); }

int64_t crclpast(Term p) { return crclopen(std::move(p)) + 1; }

int64_t crclsize(Term p) { return int64_t(postread(p).size); }

std::string crclcstr(Term p) { return std::string(postbytes(p)); }

std::string_view crclview(const Term& p) { return postbytes(p); }

bool crclknil(Term p) { return crclsize(std::move(p)) == 0; }

bool crcllone(Term p) { return crclsize(std::move(p)) == 1; }

unsigned char crcllook(int64_t l, Term p) {
    std::string_view bytes = postbytes(p);
    int64_t n = int64_t(bytes.size());
    SURE(l < n, "l<n");
    // With n = 3, l = -1 becomes 2, while -4 becomes -1 and fails the next check. An empty string
    // fails for any l.
    if (l < 0) l += n;
    SURE(l >= 0, "l>=0");
    return static_cast<unsigned char>(bytes[size_t(l)]);
}

bool crclless(Term a, Term b) {
    std::string_view x = postbytes(a), y = postbytes(b);
    size_t m = x.size() < y.size() ? x.size() : y.size();
    // memcmp compares bytes as unsigned; a tie over the common length goes to the shorter string.
    int c = m ? std::memcmp(x.data(), y.data(), m) : 0;
    return c < 0 || (c == 0 && x.size() < y.size());
}

bool crclgteq(Term a, Term b) { return !crclless(std::move(a), std::move(b)); }

Term crclleft(Term p) {
    std::string_view bytes = postbytes(p);
    SURE(bytes.size() >= 2, "crclsize(p)>=2");
    return crclinit(std::string(bytes.substr(0, size_t(slabhigh(int64_t(bytes.size()))))));
}

Term crclrght(Term p) {
    std::string_view bytes = postbytes(p);
    SURE(bytes.size() >= 2, "crclsize(p)>=2");
    int64_t n = int64_t(bytes.size());
    // The halves overlap unless n is a power of two: of 5 bytes, crclleft keeps bytes 0 to 3 and
    // this keeps 1 to 4.
    return crclinit(std::string(bytes.substr(size_t(slabrest(n)))));
}

Term crclterm(Term p) {
    SURE(crcllone(p), "crcllone(c)");
    unsigned char c = crcllook(0, std::move(p));
    auto bit = [c](int i) { return Term((c >> i) & 1 ? "I" : "H"); };
    auto cell = [](Term a, Term b) { return selfcthr(Term("J"), std::move(a), std::move(b)); };
    Term low = cell(cell(bit(0), bit(1)), cell(bit(2), bit(3)));
    Term high = cell(cell(bit(4), bit(5)), cell(bit(6), bit(7)));
    return selfcthr(Term("V"), std::move(low), std::move(high));
}

Term crclshow(Term p) {
    std::string_view bytes = postbytes(p);
    std::string text;
    text.reserve(bytes.size() + 2);
    text += '[';
    for (char c : bytes) {
        if (c == '\n') text += "[p]";
        else if (c == '[') text += "[q]";
        else if (c == ']') text += "[r]";
        else text += c;
    }
    text += ']';
    return Term(std::move(text));
}

std::string crclbits(Term p) {
    std::string_view bytes = postbytes(p);
    // NULs at the end are the top bytes of the natural and would not change its value, so they are
    // counted apart as z.
    size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == 0) --n;
    int64_t z = int64_t(bytes.size() - n);
    // Bytes 3, 0 give z = 1 and v = 2 * 3 + 1 = 7, and the result is 14. The empty string gives 1.
    BigNatural v = strnincr(strnshft(1, bytes.substr(0, n)));
    return strnbits(strnshft(z, v));
}

Term crclpnum(Term p) { return Term(dgtsmake(crclbits(std::move(p)))); }

// M = N - 1 has z low one bits, a zero, then the bits of v.
Term ordschar(Term p) {
    BitString n = ordsbits(std::move(p));
    if (n.empty()) return Term("Z");
    BigNatural m = strndrop(n);
    // For N = 14, M is 13, binary 1101, so z = 1; shifting by z + 1 = 2 also drops the zero bit
    // and leaves 3, giving bytes 3, 0.
    int64_t z = strnclow(m);
    std::string bytes = limbmake(limbshr(limbfrom(m), uint64_t(z) + 1));
    bytes.append(size_t(z), '\0');
    return crclinit(std::move(bytes));
}
