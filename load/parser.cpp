#include "load/parser.h"

#include "load/items.h"
#include "load/names.h"
#include "term/check.h"
#include "text/characters.h"

namespace {

// The operator characters of each level, loosest first.
constexpr const char* bindset = ";\\{";
constexpr const char* flowset = "?\n";
constexpr const char* gateset = "&|";
constexpr const char* judgset = "=<>#";
constexpr const char* juxtset = "@ ";
constexpr const char* plusset = "+-:.";
constexpr const char* prodset = "*/%'";
constexpr const char* raisset = "^";
constexpr const char* monoset = "!\"$`~";

using Level = Term (*)(Reader&, Piece);

Term leaf(unsigned char c) { return Term(std::string(1, char(c))); }

// The shape of a binary operator: ((c L) R); a newline applies the next line
// to the one before it and a blank applies its left operand to its right.
Term precjoin(unsigned char c, Term l, Term r) {
    if (c == '\n') return selfmate(std::move(r), std::move(l));
    if (c == ' ') return selfmate(std::move(l), std::move(r));
    return selfmate(selfmate(leaf(c), std::move(l)), std::move(r));
}

// Operators of one level nesting to the left: ((c ((c a) b)) c).
Term leftward(Reader& r, Piece t, const char* set, Level next) {
    Offsets l = posecuts(t, set);
    Term x = next(r, brakhead(l, t));
    while (!l.empty()) {
        unsigned char c = t.at(l.front());
        Piece p = braktail(l, t);
        x = precjoin(c, std::move(x), next(r, p));
    }
    return x;
}

// Operators of one level nesting to the right: ((c a) ((c b) c)). A brace
// is a let, ((({ x) Y) B), its items read from inside the braces.
Term rightward(Reader& r, Piece t, const char* set, Level next) {
    Offsets l = posecuts(t, set);
    Term x = next(r, brakdrop(l, t));
    while (!l.empty()) {
        int64_t o = l.back();
        unsigned char c = t.at(o);
        Piece p = brakback(l, t);
        if (c == '{') {
            Term y = r.fold(o);
            x = selfmate(selfmate(selfmate(leaf(c), next(r, p)), std::move(y)), std::move(x));
        } else {
            x = precjoin(c, next(r, p), std::move(x));
        }
    }
    return x;
}

// The unary characters that open t wrapped around the reading of the rest:
// (c1 (c2 X)). The rest is never empty, as no text that reaches a prefix
// reader ends with a unary character.
Term prefixed(Reader& r, Piece t, Level inner) {
    int64_t b = t.b;
    while (b < t.e && charmono(t.at(b))) ++b;
    SURE(b < t.e, "cstrsome(u)");
    Term x = inner(r, Piece{t.src, b, t.e});
    for (int64_t i = b; i-- > t.b;) x = selfmate(leaf(t.at(i)), std::move(x));
    return x;
}

Term precyoke(Reader& r, Piece t) {
    SURE(t.size() > 1, "cstrsize(cstr)>1");
    return prefixed(r, t, posecall);
}

// Runs of unary characters inside a text: each run with the text after it
// is one argument of the text before, g!x$y reading ((g (! x)) ($ y)).
Term precwrap(Reader& r, Piece t) {
    int64_t run = progseek(t.b, t, monoset);
    Term x = posecall(r, Piece{t.src, t.b, run < 0 ? t.e : run});
    while (run >= 0) {
        int64_t j = run;
        while (j < t.e && charmono(t.at(j))) ++j;
        int64_t next = progseek(j, t, monoset);
        x = selfmate(std::move(x), precyoke(r, Piece{t.src, run, next < 0 ? t.e : next}));
        run = next;
    }
    return x;
}

Term precunar(Reader& r, Piece t) {
    SURE(!t.none(), "cstrsome(u)");
    return prefixed(r, t, precwrap);
}

// Trailing unary characters, the last one outermost: x!$ reads ($ (! x)).
// A text of unary characters only wraps the empty operand.
Term precsuff(Reader& r, Piece t) {
    int64_t e = t.e;
    while (e > t.b && nchrmono(t.at(e - 1))) --e;
    Term x = e == t.b ? leaf('}') : precunar(r, Piece{t.src, t.b, e});
    for (int64_t i = e; i < t.e; ++i) x = selfmate(leaf(t.at(i)), std::move(x));
    return x;
}

Term precrais(Reader& r, Piece t) { return rightward(r, t, raisset, precsuff); }
Term precprod(Reader& r, Piece t) { return leftward(r, t, prodset, precrais); }
Term precplus(Reader& r, Piece t) { return leftward(r, t, plusset, precprod); }
Term precjuxt(Reader& r, Piece t) { return leftward(r, t, juxtset, precplus); }
Term precjudg(Reader& r, Piece t) { return rightward(r, t, judgset, precjuxt); }
Term precgate(Reader& r, Piece t) { return rightward(r, t, gateset, precjudg); }
Term precflow(Reader& r, Piece t) { return leftward(r, t, flowset, precgate); }

}  // namespace

Term precbind(Reader& r, Piece t) { return rightward(r, t, bindset, precflow); }

Term precbind(std::string text) {
    Reader r(std::move(text));
    return r.read();
}

Reader::Reader(std::string text) : src(std::move(text)) {}

Piece Reader::inside(int64_t o) const { return brakthru(Offsets{o}, Piece{&src, 0, src.size()}); }

// Reads the group on top of the stack; when it met groups not yet read, they
// go on the stack above it and it is read again after them. A group asks
// only for the groups directly inside it, so the stack is never deeper than
// the nesting of the text.
Term Reader::read() {
    std::vector<Want> todo{{-1, Mode::Root}};
    Term top;
    while (!todo.empty()) {
        Want w = todo.back();
        asks.clear();
        Term x;
        std::vector<Term> xs;
        switch (w.m) {
        case Mode::Root: x = precbind(*this, Piece{&src, 0, src.size()}); break;
        case Mode::Prim: x = precbind(*this, inside(w.o)); break;
        case Mode::List: xs = poselist(*this, inside(w.o)); break;
        case Mode::Fold: x = posefold(*this, inside(w.o)); break;
        }
        if (!asks.empty()) {
            todo.insert(todo.end(), asks.begin(), asks.end());
            continue;
        }
        todo.pop_back();
        if (w.m == Mode::Root) top = std::move(x);
        else if (w.m == Mode::List) lists[w.o] = std::move(xs);
        else terms[w.o] = std::move(x);
    }
    return top;
}

Term Reader::take(int64_t o, Mode m) {
    auto f = terms.find(o);
    if (f == terms.end()) {
        asks.push_back({o, m});
        return leaf('}');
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
