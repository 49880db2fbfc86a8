#include "load/parser.h"

#include <bit>

#include "load/positions.h"
#include "term/base/stops.h"
#include "text/bytes/charclasses.h"
#include "text/bytes/collation.h"
#include "text/bytes/digitbytes.h"
#include "text/values/bytestrings.h"

namespace {

// The binary levels, loosest first: the name of each level, its operator
// characters and whether operators of the level nest to the right. Each
// level reads its operands with the levels below it, the last with the
// unary levels; precbind, the first, is the whole reading of a span.
struct Level {
    const char* name;
    Charset set;
    bool right;
};
constexpr Level levels[] = {
    {"precbind", ";\\{", true},  // ; lambdas and lets
    {"precflow", "?\n", false},  // ? and new lines
    {"precgate", "&|", true},
    {"precjudg", "=<>#", true},
    {"precjuxt", "@ ", false},   // @ and the blank
    {"precplus", "+-:.", false},
    {"precprod", "*/%'", false},
    {"precrais", "^", true},
};
constexpr int levelcount = int(sizeof levels / sizeof levels[0]);

// Per byte, one bit for each level whose operator it is.
struct LevelBits {
    uint8_t bit[256] = {};
    constexpr LevelBits() {
        for (int k = 0; k < levelcount; ++k)
            for (int c = 0; c < 256; ++c)
                if (levels[k].set.has(static_cast<unsigned char>(c))) bit[c] |= uint8_t(1 << k);
    }
};
constexpr LevelBits levelbits;

constexpr Charset monoset = "!\"$`~";

using Reading = Term (*)(Reader&, Span);

Term leaf(unsigned char c) { return Term(std::string(1, char(c))); }

Term precsuff(Reader& r, Span t);
Term precfrom(Reader& r, Span t, int k);

// The shape of a binary operator: ((c L) R); a newline applies the next line
// to the one before it and a blank applies its left operand to its right.
Term precjoin(unsigned char c, Term l, Term r) {
    if (c == '\n') return selfmate(std::move(r), std::move(l));
    if (c == ' ') return selfmate(std::move(l), std::move(r));
    return selfmate(selfmate(leaf(c), std::move(l)), std::move(r));
}

// Operators of level k nesting to the left: ((c ((c a) b)) c).
Term leftward(Reader& r, Span t, int k) {
    Offsets l = posecuts(t, levels[k].set);
    Term x = precfrom(r, brakhead(l, t), k + 1);
    while (!l.empty()) {
        unsigned char c = t.at(l.front());
        Span p = braktail(l, t);
        x = precjoin(c, std::move(x), precfrom(r, p, k + 1));
    }
    return x;
}

// Operators of level k nesting to the right: ((c a) ((c b) c)). A brace is
// a let, ((({ x) Y) B), its items read from inside the braces.
Term rightward(Reader& r, Span t, int k) {
    Offsets l = posecuts(t, levels[k].set);
    Term x = precfrom(r, brakdrop(l, t), k + 1);
    while (!l.empty()) {
        int64_t o = l.back();
        unsigned char c = t.at(o);
        Span p = brakback(l, t);
        if (c == '{') {
            Term y = r.fold(o);
            x = selfmate(selfmate(selfmate(leaf(c), precfrom(r, p, k + 1)), std::move(y)), std::move(x));
        } else {
            x = precjoin(c, precfrom(r, p, k + 1), std::move(x));
        }
    }
    return x;
}

// The reading of t by level k: a level with no operator at the top level of
// t reads it as the level below does, so one look at t finds the first
// level that cuts it.
Term precfrom(Reader& r, Span t, int k) {
    unsigned found = 0;
    for (int64_t i = t.b; i < t.e; i = t.past(i)) found |= levelbits.bit[t.at(i)];
    found >>= k;
    if (found == 0) return precsuff(r, t);
    k += std::countr_zero(found);
    return levels[k].right ? rightward(r, t, k) : leftward(r, t, k);
}

// The unary characters that open t wrapped around the reading of the rest:
// (c1 (c2 X)). The rest is never empty, as no text that reaches a prefix
// reader ends with a unary character.
Term prefixed(Reader& r, Span t, Reading inner) {
    int64_t b = t.b;
    while (b < t.e && charmono(t.at(b))) ++b;
    SURE(b < t.e, "cstrsome(u)");
    Term x = inner(r, Span{t.src, b, t.e});
    for (int64_t i = b; i-- > t.b;) x = selfmate(leaf(t.at(i)), std::move(x));
    return x;
}

Term precyoke(Reader& r, Span t) {
    SURE(t.size() > 1, "cstrsize(cstr)>1");
    return prefixed(r, t, posecall);
}

// Runs of unary characters inside a text: each run with the text after it
// is one argument of the text before, g!x$y reading ((g (! x)) ($ y)).
Term precwrap(Reader& r, Span t) {
    int64_t run = progseek(t.b, t, monoset);
    Term x = posecall(r, Span{t.src, t.b, run < 0 ? t.e : run});
    while (run >= 0) {
        int64_t j = run;
        while (j < t.e && charmono(t.at(j))) ++j;
        int64_t next = progseek(j, t, monoset);
        x = selfmate(std::move(x), precyoke(r, Span{t.src, run, next < 0 ? t.e : next}));
        run = next;
    }
    return x;
}

Term precunar(Reader& r, Span t) {
    SURE(!t.none(), "cstrsome(u)");
    return prefixed(r, t, precwrap);
}

// Trailing unary characters, the last one outermost: x!$ reads ($ (! x)).
// A text of unary characters only wraps the empty operand.
Term precsuff(Reader& r, Span t) {
    int64_t e = t.e;
    while (e > t.b && nchrmono(t.at(e - 1))) --e;
    Term x = e == t.b ? leaf('}') : precunar(r, Span{t.src, t.b, e});
    for (int64_t i = e; i < t.e; ++i) x = selfmate(leaf(t.at(i)), std::move(x));
    return x;
}

}  // namespace

Term precbind(Reader& r, Span t) { return precfrom(r, t, 0); }

Term precbind(std::string text) {
    Reader r(std::move(text));
    return r.read();
}

Reader::Reader(std::string text) : src(std::move(text)), hole(leaf('}')) {}

Span Reader::inside(int64_t o) const { return Span{&src, 0, src.size()}.inner(o); }

// Reads the group on top of the stack; when it met groups not yet read, they
// go on the stack above it and it is read again after them. A group asks
// only for the groups directly inside it, so the stack never holds more
// entries than the text has groups, and a group is read at most twice.
Term Reader::read() {
    std::vector<Want> todo{{-1, Mode::Root}};
    while (true) {
        Want w = todo.back();
        asks.clear();
        if (w.m == Mode::List) {
            std::vector<Term> xs = poselist(*this, inside(w.o));
            if (asks.empty()) lists.emplace(w.o, std::move(xs));
        } else {
            Term x = w.m == Mode::Root   ? precbind(*this, Span{&src, 0, src.size()})
                     : w.m == Mode::Prim ? precbind(*this, inside(w.o))
                                         : posefold(*this, inside(w.o));
            if (asks.empty() && w.m == Mode::Root) return x;
            if (asks.empty()) terms.emplace(w.o, std::move(x));
        }
        if (asks.empty()) todo.pop_back();
        else todo.insert(todo.end(), asks.begin(), asks.end());
    }
}

Term Reader::take(int64_t o, Mode m) {
    auto f = terms.find(o);
    if (f == terms.end()) {
        asks.push_back({o, m});
        return hole;
    }
    Term x = std::move(f->second);
    terms.erase(f);
    return x;
}

Term Reader::prim(int64_t o) { return take(o, Mode::Prim); }

Term Reader::fold(int64_t o) { return take(o, Mode::Fold); }

std::vector<Term> Reader::list(int64_t o) {
    auto f = lists.find(o);
    if (f == lists.end()) {
        asks.push_back({o, Mode::List});
        return {};
    }
    std::vector<Term> xs = std::move(f->second);
    lists.erase(f);
    return xs;
}

// The item reader.

namespace {

constexpr Charset commaset = ",";

bool otherchar(unsigned char c) { return charjust(c) && !alowsane(c) && !adgtsane(c); }

bool grouped(Span t, int64_t i) { return t.src->dual(i) > i; }

// Whether position i starts a new item after the item that starts at s. A
// name is a run of word characters, a number a run of digits; every other
// character, and every group or literal, is an item of its own. A special
// character after a name or a number stays in that item ("a," is one name
// leaf); in any other item it starts one, so that only names, numbers,
// groups and literals are ever longer than one character.
bool itemstart(Span t, int64_t s, int64_t i) {
    unsigned char c = t.at(i), p = t.at(i - 1), h = t.at(s);
    if (otherchar(c) || c == '[' || c == '(') return true;
    if (alowsane(c) && !alowsane(p)) return true;
    if (adgtsane(c) && !adgtsane(p)) return true;
    if (p == ']' || p == ')') return true;
    return charspec(c) && !alowsane(h) && !adgtsane(h);
}

// The end of the item that starts at s; a group or literal there is passed
// over whole.
int64_t itemend(Span t, int64_t s) {
    int64_t i = t.past(s);
    while (i < t.e && !itemstart(t, s, i)) ++i;
    return i;
}

Term poseprim(Reader& r, Span i) {
    unsigned char c = i.at(i.b);
    if (c == '[') return poselitr(i.text());
    if (c == '(' && grouped(i, i.b)) return r.prim(i.b);
    return poselone(i.text());
}

Term poseatom(Reader& r, Span i) {
    SURE(!i.none(), "cstrsome(cstr)");
    unsigned char c = i.at(i.b);
    if (adgtsane(c)) return precvalu(i.text());
    if (alowsane(c)) return precterm(i.text());
    return poseprim(r, i);
}

}  // namespace

Term posecall(Reader& r, Span t) {
    SURE(!t.none(), "cstrsome(u)");
    int64_t e = itemend(t, t.b);
    Term x = poseatom(r, Span{t.src, t.b, e});
    while (e < t.e) {
        int64_t s = e;
        e = itemend(t, s);
        if (t.at(s) == '(' && grouped(t, s)) {
            for (Term& y : r.list(s)) x = selfmate(std::move(x), std::move(y));
        } else {
            x = selfmate(std::move(x), poseatom(r, Span{t.src, s, e}));
        }
    }
    return x;
}

std::vector<Term> poselist(Reader& r, Span t) {
    Offsets l = posecuts(t, commaset);
    std::vector<Term> xs;
    xs.push_back(precbind(r, brakhead(l, t)));
    while (!l.empty()) xs.push_back(precbind(r, braktail(l, t)));
    return xs;
}

Term posefold(Reader& r, Span t) {
    int64_t c = progseek(t.b, t, commaset);
    Term x = precbind(r, Span{t.src, t.b, c < 0 ? t.e : c});
    while (c >= 0) {
        int64_t next = progseek(c + 1, t, commaset);
        Term y = precbind(r, Span{t.src, c + 1, next < 0 ? t.e : next});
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
