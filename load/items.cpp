#include "load/items.h"

#include "term/stops.h"
#include "text/bytestrings.h"
#include "text/collation.h"
#include "text/digitbytes.h"
#include "text/charclasses.h"

namespace {

constexpr Charset commaset = ",";

bool otherchar(unsigned char c) { return charjust(c) && !alowsane(c) && !adgtsane(c); }

bool grouped(Piece t, int64_t i) { return t.src->dual(i) > i; }

// Whether position i starts a new item after the item that starts at s. A
// name is a run of word characters, a number a run of digits; every other
// character, and every group or literal, is an item of its own. A special
// character after a name or a number stays in that item ("a," is one name
// leaf); in any other item it starts one, so that only names, numbers,
// groups and literals are ever longer than one character.
bool itemstart(Piece t, int64_t s, int64_t i) {
    unsigned char c = t.at(i), p = t.at(i - 1), h = t.at(s);
    if (otherchar(c) || c == '[' || c == '(') return true;
    if (alowsane(c) && !alowsane(p)) return true;
    if (adgtsane(c) && !adgtsane(p)) return true;
    if (p == ']' || p == ')') return true;
    return charspec(c) && !alowsane(h) && !adgtsane(h);
}

// The end of the item that starts at s; a group or literal there is passed
// over whole.
int64_t itemend(Piece t, int64_t s) {
    int64_t i = t.past(s);
    while (i < t.e && !itemstart(t, s, i)) ++i;
    return i;
}

Term poseprim(Reader& r, Piece i) {
    unsigned char c = i.at(i.b);
    if (c == '[') return poselitr(i.text());
    if (c == '(' && grouped(i, i.b)) return r.prim(i.b);
    return poselone(i.text());
}

Term poseatom(Reader& r, Piece i) {
    SURE(!i.none(), "cstrsome(cstr)");
    unsigned char c = i.at(i.b);
    if (adgtsane(c)) return precvalu(i.text());
    if (alowsane(c)) return precterm(i.text());
    return poseprim(r, i);
}

}  // namespace

Term posecall(Reader& r, Piece t) {
    SURE(!t.none(), "cstrsome(u)");
    int64_t e = itemend(t, t.b);
    Term x = poseatom(r, Piece{t.src, t.b, e});
    while (e < t.e) {
        int64_t s = e;
        e = itemend(t, s);
        if (t.at(s) == '(' && grouped(t, s)) {
            for (Term& y : r.list(s)) x = selfmate(std::move(x), std::move(y));
        } else {
            x = selfmate(std::move(x), poseatom(r, Piece{t.src, s, e}));
        }
    }
    return x;
}

std::vector<Term> poselist(Reader& r, Piece t) {
    Offsets l = posecuts(t, commaset);
    std::vector<Term> xs;
    xs.push_back(precbind(r, brakhead(l, t)));
    while (!l.empty()) xs.push_back(precbind(r, braktail(l, t)));
    return xs;
}

Term posefold(Reader& r, Piece t) {
    int64_t c = progseek(t.b, t, commaset);
    Term x = precbind(r, Piece{t.src, t.b, c < 0 ? t.e : c});
    while (c >= 0) {
        int64_t next = progseek(c + 1, t, commaset);
        Term y = precbind(r, Piece{t.src, c + 1, next < 0 ? t.e : next});
        x = selfmate(selfmate(Term(std::string(",")), std::move(x)), std::move(y));
        c = next;
    }
    return x;
}

Term poselitr(std::string item) {
    std::string text;
    text.reserve(item.size());
    for (char c : item)
        if (c != '\n') text += c ? c : '\n';
    return Term(std::move(text));
}

Term poselone(std::string item) {
    SURE(cstrlone(item), "cstrlone(u)");
    return Term(std::string(1, item[0] ? item[0] : '\n'));
}

Term precterm(std::string item) { return Term(std::move(item)); }

Term precvalu(std::string item) { return precterm(std::move(item)); }
