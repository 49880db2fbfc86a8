// The conversions between kinds read numbers only where every digit and cell
// reads ("5x", a list gone wrong below its first cell, a byte-string leaf
// with a broken length answer Z), and no walk over a list recurses.
#include "builtins/kindconversions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtins/operands.h"
#include "numbers/bitlists.h"
#include "numbers/bitstrings.h"
#include "numbers/conversions.h"
#include "numbers/dyads.h"
#include "numbers/integers.h"
#include "numbers/numbertext.h"
#include "numbers/reals.h"
#include "term/graph/annotate.h"
#include "term/graph/kinds.h"
#include "text/bytes/nulswap.h"
#include "text/values/bytetrees.h"
#include "text/values/data.h"
#include "text/values/posts.h"
#include "text/values/wordtrees.h"

namespace {

// The bytes that a data text writes only as escapes, and the size rank
// gives every real (the eight bytes of its image).
constexpr unsigned char kindline = '\n';
constexpr unsigned char kindopen = '[';
constexpr unsigned char kindshut = ']';
constexpr int64_t rankreal = 8;

Term kindargu(const Term& app) { return regsargu(app, 1, 1); }

// The byte an escape letter stands for; false for any other letter.
bool kindbyte(char e, unsigned char& c) {
    switch (e) {
    case 'p': c = kindline; return true;
    case 'q': c = kindopen; return true;
    case 'r': c = kindshut; return true;
    default: return false;
    }
}

// The bytes of a flat text: from the byte after the opening bracket to the
// first closing one (or the end of the leaf), each escape one byte. Any
// other group, or an escape cut short by the end, makes the text unreadable.
bool zitsbyte(std::string_view t, std::string& out) {
    for (size_t i = 1; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == kindshut) break;
        if (c != kindopen) {
            out += char(c);
            continue;
        }
        if (i + 2 >= t.size() || static_cast<unsigned char>(t[i + 2]) != kindshut || !kindbyte(t[i + 1], c))
            return false;
        out += char(c);
        i += 2;
    }
    return true;
}

// init: a byte string.
Term initkind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindpost:
        return x;
    case kindreal:
        return crclinit(realbyte(truereal(x)));
    case kindbits:
        if (!ntgrfull(x)) return opndfail();
        return crclinit(std::string(1, char(uint8_t(ntgrlong(x)))));
    case kindzits: {
        std::string bytes;
        if (!zitsbyte(shotflat(x).u(), bytes)) return opndfail();
        return crclinit(std::move(bytes));
    }
    case kindiron:
        return jaystest(x) ? jayspost(x) : opndfail();
    default:
        return opndfail();
    }
}

// Whether x is the character list term ((V (X J)) l) that U builds.
bool rowslist(const Term& x) {
    if (!x.p()) return false;
    Term head = x.q();
    if (!head.p() || !head.q().o() || head.q().t() != 'V') return false;
    Term tag = head.r();
    return tag.p() && tag.q().o() && tag.q().t() == 'X' && tag.r().o() && tag.r().t() == 'J';
}

// rows: a data text.
Term rowskind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindpost:
        return crclfine(x) ? crclshow(x) : opndfail();
    case kindreal:
        return truetext(x);
    case kindbits: {
        if (!ntgrfull(x)) return opndfail();
        // The three bytes a text never holds raw as their escapes; NUL as
        // a raw newline.
        unsigned char c = uint8_t(ntgrlong(x));
        if (c == kindline) return shothull("[p]");
        if (c == kindopen) return shothull("[q]");
        if (c == kindshut) return shothull("[r]");
        return shothull(jaysflip(std::string(1, char(c))));
    }
    case kindzits:
        return shotflat(x);
    case kindiron:
        return rowslist(x) ? jayszits(x.r()) : opndfail();
    default:
        return opndfail();
    }
}

// real: a real. Texts are read by the C library in its "C" locale, which
// the interpreter never leaves; a byte string up to its first NUL.
Term realkind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindpost:
        if (!crclfine(x)) return opndfail();
        return realwrap(std::strtod(crclcstr(x).c_str(), nullptr));
    case kindreal:
        return x;
    case kindbits:
        return ntgrfull(x) ? ntgrtrue(x) : opndfail();
    case kinddyad:
        return dyadsane(x) ? dyadtrue(x) : opndfail();
    case kindzits:
        return realwrap(std::atof(shotbody(x).c_str()));
    case kindiron:
        return restsane(x) ? realwrap(restreal(x)) : opndfail();
    default:
        return opndfail();
    }
}

// rank: a size.
Term rankkind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindpost:
        return crclfine(x) ? ntgrleaf(crclsize(x)) : opndfail();
    case kindreal:
        return ntgrleaf(rankreal);
    case kindbits:
    case kinddyad: {
        std::string t = ordsdgts(x);
        return t.empty() ? opndfail() : ntgrleaf(int64_t(t.size()));
    }
    case kindzits: {
        // A value built by sharing can be larger than 64 bits can count.
        int64_t size = shotrank(x);
        return size < INT64_MAX ? ntgrleaf(size) : shotwide(x);
    }
    default:
        return opndfail();
    }
}

// The code of a data text of one character: its one byte, NUL and newline
// exchanged, read as a signed byte; or the byte of one escape.
Term lordzits(const Term& x) {
    std::string b = shotbody(x);
    if (b.size() == 1) return ntgrleaf(int64_t(int8_t(uint8_t(addrnuls(b)[0]))));
    unsigned char c;
    if (b.size() == 3 && static_cast<unsigned char>(b[0]) == kindopen && static_cast<unsigned char>(b[2]) == kindshut &&
        kindbyte(b[1], c))
        return ntgrleaf(c);
    return opndfail();
}

// lord: a code, or the number itself as its leaf.
Term lordkind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindreal:
        return truedyad(x);
    case kindzits:
        return lordzits(x);
    case kindpost:
        return crclfine(x) && crcllone(x) ? ntgrleaf(crcllook(0, x)) : opndfail();
    case kindbits:
    case kinddyad: {
        BitString bits = listbits(x);
        return bits.empty() ? opndfail() : Term(dgtsmake(bits));
    }
    default:
        return opndfail();
    }
}

// lots: a bit list; a data text's normal form.
Term lotskind(Term app) {
    Term x = kindargu(app);
    switch (sematype(x)) {
    case kindpost:
        return crclfine(x) ? bitsjays(crclbits(x)) : opndfail();
    case kindreal:
        // The 64 image bits as the data bits of a bit string.
        return bitsjays(realbyte(truereal(x)) + '\x01');
    case kindbits:
    case kinddyad:
        return lotsbits(x);
    case kindzits:
        return shotlots(x);
    default:
        return opndfail();
    }
}

}  // namespace

Term lotsbits(Term x) {
    // Reading the bits checks every cell and the end leaf.
    if (listbits(x).empty()) return opndfail();
    std::vector<Term> heads;
    Term end = x;
    while (end.p()) {
        heads.push_back(end.q());
        end = end.r();
    }
    Term list = end.t() == 'K' ? end : bitsjays(dgtsbits(end.u()));
    for (size_t i = heads.size(); i-- > 0;) list = selfmate(std::move(heads[i]), std::move(list));
    return list;
}

void kindrows(BuiltinTable& table) {
    regsputs(table, "init", 1, initkind);
    regsputs(table, "rows", 1, rowskind);
    regsputs(table, "real", 1, realkind);
    regsputs(table, "rank", 1, rankkind);
    regsputs(table, "lord", 1, lordkind);
    regsputs(table, "lots", 1, lotskind);
}
