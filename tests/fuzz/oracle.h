// A second reading of expression texts, for tests only: every level and the
// item reader written plainly as functions of byte strings that call each
// other recursively, with partners found by posedual and the top-level scan
// done by depth counting. It prints the term it reads, with every application
// in parentheses. Its recursion follows the nesting of the text, so it is
// only run on small, balanced, normalised texts; there the parser must agree.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "load/source.h"
#include "text/bytes/charclasses.h"
#include "text/bytes/collation.h"
#include "text/bytes/digitbytes.h"

namespace oracle {

using Text = std::string;
using Cuts = std::vector<int64_t>;
using Level = Text (*)(const Text&);

// strchr also finds the terminator of set, so a NUL byte has to be ruled out first.
inline bool in(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
inline bool mono(char c) { return in(c, "!\"$`~"); }

// Collects the top-level positions of the bytes in set. An opening bracket jumps to its partner,
// so what it encloses is skipped, but the bracket itself is tested first, which lets { be a cut.
// In a,(b,c),d the commas found are at 1 and 7.
inline Cuts cuts(const Text& t, const char* set) {
    Cuts l;
    for (int64_t i = 0; i < int64_t(t.size()); i = posedual(t, i) + 1)
        if (in(t[size_t(i)], set)) l.push_back(i);
    return l;
}

// Depth 0 at the top level, negative inside groups, positive inside
// literals, with the group depth saved while in a literal.
inline int64_t seek(int64_t start, const Text& t, const char* set) {
    // In (a[)]b),c the literal starts at depth -1, which is saved. The ) inside it is ignored, the
    // ] restores -1, the next ) gives 0, and the comma at 7 is found.
    int64_t depth = 0, saved = 0;
    for (int64_t i = start; i < int64_t(t.size()); ++i) {
        char c = t[size_t(i)];
        if (depth == 0) {
            if (in(c, set)) return i;
            if (c == '[') saved = 0, depth = 1;
            else if (c == '(' || c == '{') depth = -1;
        } else if (depth < 0) {
            if (c == ')' || c == '}') ++depth;
            else if (c == '[') saved = depth, depth = 1;
            else if (c == '(' || c == '{') --depth;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            depth = saved;
        }
    }
    return -1;
}

inline Text sub(const Text& t, int64_t b, int64_t e) { return t.substr(size_t(b), size_t(e - b)); }
inline Text app(const Text& f, const Text& x) { return "(" + f + " " + x + ")"; }

// A newline applies its right side to its left, a space its left to its right. Any other operator
// is applied to both in turn: a+b gives ((+ a) b).
inline Text join(char c, const Text& l, const Text& r) {
    if (c == '\n') return app(r, l);
    if (c == ' ') return app(l, r);
    return app(app(Text(1, c), l), r);
}

inline Text expr(const Text& t);
inline Text fold(const Text& t);

// Groups from the left: a-b-c gives ((- ((- a) b)) c). An empty operand is passed down too, and
// suff turns it into }.
inline Text leftward(const Text& t, const char* set, Level next) {
    Cuts l = cuts(t, set);
    int64_t n = int64_t(t.size());
    Text r = next(sub(t, 0, l.empty() ? n : l[0]));
    for (size_t k = 0; k < l.size(); ++k)
        r = join(t[size_t(l[k])], r, next(sub(t, l[k] + 1, k + 1 < l.size() ? l[k + 1] : n)));
    return r;
}

// Groups from the right, so it starts with the last operand: a=b=c gives ((= a) ((= b) c)). An
// operand begins after the partner of the cut before it, which is the cut itself for a plain
// operator and the closing brace for a group.
inline Text rightward(const Text& t, const char* set, Level next) {
    Cuts l = cuts(t, set);
    int64_t n = int64_t(t.size());
    Text r = next(sub(t, l.empty() ? 0 : posedual(t, l.back()) + 1, n));
    for (size_t k = l.size(); k-- > 0;) {
        int64_t o = l[k];
        Text p = next(sub(t, k == 0 ? 0 : posedual(t, l[k - 1]) + 1, o));
        // A brace group is an operator with a body of its own: a{b}c gives ((({ a) b) c).
        if (t[size_t(o)] == '{') r = app(app(app("{", p), fold(sub(t, o + 1, posedual(t, o)))), r);
        else r = join(t[size_t(o)], p, r);
    }
    return r;
}

// Tells whether the byte at i begins a new item, given that the current one began at s. It reads
// the byte before i, so i must be at least 1.
inline bool itemstart(const Text& t, int64_t s, int64_t i) {
    unsigned char c = static_cast<unsigned char>(t[size_t(i)]), p = static_cast<unsigned char>(t[size_t(i - 1)]);
    unsigned char h = static_cast<unsigned char>(t[size_t(s)]);
    bool other = charjust(c) && !alowsane(c) && !adgtsane(c);
    if (other || c == '[' || c == '(') return true;
    if (alowsane(c) && !alowsane(p)) return true;
    if (adgtsane(c) && !adgtsane(p)) return true;
    if (p == ']' || p == ')') return true;
    // Such a byte stays in an item whose first byte is alowsane or adgtsane, and starts a new one
    // otherwise.
    return charspec(c) && !alowsane(h) && !adgtsane(h);
}

inline Text atom(const Text& i) {
    unsigned char c = static_cast<unsigned char>(i[0]);
    if (adgtsane(c) || alowsane(c)) return i;
    if (c == '(') return expr(sub(i, 1, int64_t(i.size()) - 1));
    if (c == '[') {
        Text out;
        // Newlines are dropped and NULs become newlines in the same pass, so a newline made from a
        // NUL is kept.
        for (char d : i)
            if (d != '\n') out += d ? d : '\n';
        return out;
    }
    return Text(1, i[0] ? i[0] : '\n');
}

inline Text call(const Text& t) {
    int64_t n = int64_t(t.size());
    Text r;
    for (int64_t s = 0; s < n;) {
        // A group is taken whole up to its partner. In every case e ends up past s, so the loop
        // advances and itemstart has a byte before e to look at.
        int64_t e = (t[size_t(s)] == '[' || t[size_t(s)] == '(') ? posedual(t, s) + 1 : s + 1;
        while (e < n && !itemstart(t, s, e)) ++e;
        Text item = sub(t, s, e);
        if (s == 0) {
            // An opening parenthesis in first place only groups. Later ones hold arguments: f(a,b)
            // gives ((f a) b), and f() gives (f }) because the empty argument reads as }.
            r = atom(item);
        } else if (item[0] == '(') {
            Text inner = sub(item, 1, int64_t(item.size()) - 1);
            Cuts l = cuts(inner, ",");
            int64_t m = int64_t(inner.size());
            r = app(r, expr(sub(inner, 0, l.empty() ? m : l[0])));
            for (size_t k = 0; k < l.size(); ++k)
                r = app(r, expr(sub(inner, l[k] + 1, k + 1 < l.size() ? l[k + 1] : m)));
        } else {
            r = app(r, atom(item));
        }
        s = e;
    }
    return r;
}

// Nests a run of marks over what follows: ~!a gives (~ (! a)). A byte after the run is certain,
// since suff has already taken marks off the end.
inline Text yoke(const Text& t) {
    Text rest = t.substr(1);
    return app(Text(1, t[0]), mono(t[1]) ? yoke(rest) : call(rest));
}

inline Text wrap(const Text& t) {
    Cuts runs;
    // Cuts before each top-level run of marks: a!b~c gives ((a (! b)) (~ c)). The inner loop steps
    // over the whole run, so neighbouring marks make one cut.
    for (int64_t p = seek(0, t, "!\"$`~"); p >= 0;) {
        runs.push_back(p);
        while (p < int64_t(t.size()) && mono(t[size_t(p)])) ++p;
        p = seek(p, t, "!\"$`~");
    }
    int64_t n = int64_t(t.size());
    Text r = call(sub(t, 0, runs.empty() ? n : runs[0]));
    for (size_t k = 0; k < runs.size(); ++k) r = app(r, yoke(sub(t, runs[k], k + 1 < runs.size() ? runs[k + 1] : n)));
    return r;
}

// Takes leading marks off one at a time. t must not be empty or end in a mark, which suff sees to,
// so the recursion stops at another byte.
inline Text unar(const Text& t) { return mono(t[0]) ? app(Text(1, t[0]), unar(t.substr(1))) : wrap(t); }

// The last mark ends up outermost: a!~ gives (~ (! a)). A text of nothing but marks comes down to
// the empty case, so ! gives (! }).
inline Text suff(const Text& t) {
    if (t.empty()) return "}";
    if (mono(t.back())) return app(Text(1, t.back()), suff(t.substr(0, t.size() - 1)));
    return unar(t);
}

// From here to expr the levels run from tightest to loosest, each splitting at its own operators
// and handing the pieces to the one above. So a+b*c gives ((+ a) ((* b) c)).
inline Text rais(const Text& t) { return rightward(t, "^", suff); }
inline Text prod(const Text& t) { return leftward(t, "*/%'", rais); }
inline Text sums(const Text& t) { return leftward(t, "+-:.", prod); }
inline Text juxt(const Text& t) { return leftward(t, "@ ", sums); }
inline Text judg(const Text& t) { return rightward(t, "=<>#", juxt); }
inline Text gate(const Text& t) { return rightward(t, "&|", judg); }
inline Text flow(const Text& t) { return leftward(t, "?\n", gate); }
inline Text expr(const Text& t) { return rightward(t, ";\\{", flow); }

// Builds a comma list from the left: a,b,c gives ((, ((, a) b)) c). Without a top-level comma it
// is the same as expr.
inline Text fold(const Text& t) {
    int64_t c = seek(0, t, ",");
    int64_t n = int64_t(t.size());
    Text r = expr(sub(t, 0, c < 0 ? n : c));
    while (c >= 0) {
        int64_t next = seek(c + 1, t, ",");
        r = app(app(",", r), expr(sub(t, c + 1, next < 0 ? n : next)));
        c = next;
    }
    return r;
}

}  // namespace oracle
