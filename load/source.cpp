#include "load/source.h"

#include <algorithm>
#include <utility>

#include "load/positions.h"
#include "term/base/stops.h"
#include "text/bytes/charclasses.h"

namespace {

constexpr const char* commafault = "Comma encountered in parenthesization which is not a call list.";

bool gapchar(char c) { return c == ' ' || c == '\n'; }

// The code of a position in a message; a position past the last one a code
// can spell is written as that last one, so that no program text, however
// long, stops the check.
std::string codeclip(int64_t u) { return sitecode(std::min(u, sitemost)); }

bool matchfail(const std::string& what, int64_t at, std::string& message, int64_t& position) {
    position = at;
    return docksite("Match", std::min(at, sitemost), what, message);
}

// Every bracket has a partner of its own kind; inside a literal only square
// brackets count.
bool bracketpass(const std::string& text, int64_t base, std::string& message, int64_t& position) {
    std::vector<int64_t> open;
    for (int64_t i = 0; i < int64_t(text.size()); ++i) {
        unsigned char c = static_cast<unsigned char>(text[size_t(i)]);
        if (!open.empty() && text[size_t(open.back())] == '[') {
            if (c == ']') open.pop_back();
            else if (c == '[') open.push_back(i);
        } else if (charlift(c)) {
            open.push_back(i);
        } else if (charfall(c)) {
            if (open.empty()) return matchfail("Left dangling " + nchrword(c) + ".", base + i, message, position);
            unsigned char o = static_cast<unsigned char>(text[size_t(open.back())]);
            if (!nchrpair(o, c))
                return matchfail("Doesn't fit '" + charcstr(c) + "' at [" + codeclip(base + i) + "].",
                                 base + open.back(), message, position);
            open.pop_back();
        }
    }
    if (open.empty()) return true;
    unsigned char o = static_cast<unsigned char>(text[size_t(open.back())]);
    return matchfail("Right dangling " + nchrword(o) + ".", base + open.back(), message, position);
}

// A parenthesis that directly holds a comma must be a call list: refused
// when it starts the text or follows a binding character. Walks right to
// left over balanced text, so the stack entries are ), } and, above a ), the
// leftmost comma met so far directly inside it.
bool commapass(const std::string& text, int64_t base, std::string& message, int64_t& position) {
    std::vector<int64_t> stack;
    auto top = [&]() -> char { return stack.empty() ? 0 : text[size_t(stack.back())]; };
    for (int64_t i = int64_t(text.size()) - 1; i >= 0; --i) {
        char c = text[size_t(i)];
        if (c == ']') {
            i = posedual(text, i);
        } else if (c == ')' || c == '}') {
            stack.push_back(i);
        } else if (c == ',') {
            if (top() == ')') stack.push_back(i);
            else if (top() == ',') stack.back() = i;
        } else if (c == '{') {
            SURE(top() == '}', "stck.top()=='}'");
            stack.pop_back();
        } else if (c == '(') {
            if (top() == ',') {
                if (i == 0 || charbind(static_cast<unsigned char>(text[size_t(i - 1)]))) {
                    position = base + stack.back();
                    return docksite("Comma", std::min(position, sitemost), commafault, message);
                }
                stack.pop_back();
            }
            SURE(top() == ')', "stck.top()==')'");
            stack.pop_back();
        }
    }
    return true;
}

}  // namespace

bool progmtch(const std::string& text, int64_t base, std::string& message, int64_t& position) {
    return bracketpass(text, base, message, position) && commapass(text, base, message, position);
}

bool progfine(const std::string& text) {
    std::string message;
    int64_t position = -1;
    return progmtch(text, 0, message, position);
}

std::string progtrim(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && gapchar(text[first])) ++first;
    while (last > first && gapchar(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::vector<std::string> progvcat(std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

// A literal keeps its blanks but those that end a line, and loses its
// newlines; outside literals a run of blanks and newlines survives only
// between two operands, as one newline when it holds one, else one blank.
std::string posecomb(const std::string& raw) {
    std::string text = progtrim(raw);
    std::string out;
    out.reserve(text.size());
    const int64_t n = int64_t(text.size());
    int64_t i = 0;
    while (i < n) {
        char c = text[size_t(i)];
        if (c == '[') {
            int64_t depth = 0, held = 0;
            do {
                char d = text[size_t(i)];
                if (d == ' ') {
                    ++held;
                } else if (d == '\n') {
                    held = 0;
                } else {
                    out.append(size_t(held), ' ');
                    held = 0;
                    out += d;
                    depth += d == '[' ? 1 : d == ']' ? -1 : 0;
                }
                ++i;
            } while (depth > 0 && i < n);
            // A literal without a partner runs to the end of the text, which
            // was trimmed, so no blank is held back here.
        } else if (gapchar(c)) {
            int64_t j = i;
            bool line = false;
            while (j < n && gapchar(text[size_t(j)])) line |= text[size_t(j++)] == '\n';
            // Trimming leaves an operand on both sides of every run.
            unsigned char x = static_cast<unsigned char>(text[size_t(i - 1)]);
            unsigned char y = static_cast<unsigned char>(text[size_t(j)]);
            bool drop = charbind(x) || charbind(y) || x == '(' || x == '{' || x == '}' || y == ')' || y == '{' ||
                        y == '}';
            if (!drop) out += line ? '\n' : ' ';
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// From [ or ] only square brackets count. From another bracket ( and { count
// alike as openers and ) and } as closers, and a literal met on the way is
// passed over to its partner. A partner that is missing, or a square bracket
// whose partner lies behind the walk, marks a text that is not balanced: the
// walk never turns back, and a bracket with no partner answers itself.
int64_t posedual(const std::string& hero, int64_t init) {
    SURE(init >= 0, "init>=0");
    SURE(init < int64_t(hero.size()), "init<hero.size()");
    const int64_t n = int64_t(hero.size());
    char c = hero[size_t(init)];
    if (!nchrsane(static_cast<unsigned char>(c))) return init;
    bool square = c == '[' || c == ']';
    int64_t step = charlift(static_cast<unsigned char>(c)) ? 1 : -1;
    int64_t stck = 0;
    for (int64_t i = init; i >= 0 && i < n; i += step) {
        char d = hero[size_t(i)];
        int64_t count = 0;
        if (square) {
            count = d == '[' ? 1 : d == ']' ? -1 : 0;
        } else if (d == '(' || d == '{') {
            count = 1;
        } else if (d == ')' || d == '}') {
            count = -1;
        } else if (d == '[' || d == ']') {
            int64_t j = posedual(hero, i);
            if ((j - i) * step > 0) i = j;
            continue;
        }
        stck += count * step;
        SURE(stck >= 0, "stck>=0");
        if (stck == 0) return i;
    }
    return init;
}

// One walk with a stack of open brackets, as the bracket check walks: inside
// a literal only square brackets pair; elsewhere a closer pairs with the open
// ( or { on top, and a ] there, or a closer with nothing open, stays plain.
Source::Source(std::string text) : hero(std::move(text)), duals(hero.size()) {
    std::vector<int64_t> open;
    for (int64_t i = 0; i < size(); ++i) {
        duals[size_t(i)] = i;
        unsigned char c = at(i);
        bool literal = !open.empty() && at(open.back()) == '[';
        bool opens = literal ? c == '[' : charlift(c);
        bool closes = literal ? c == ']' : (c == ')' || c == '}') && !open.empty();
        if (opens) {
            open.push_back(i);
        } else if (closes) {
            duals[size_t(open.back())] = i;
            duals[size_t(i)] = open.back();
            open.pop_back();
        }
    }
}

Offsets posecuts(Span t, Charset set) {
    Offsets l;
    for (int64_t i = t.b; i < t.e; i = t.past(i))
        if (set.has(t.at(i))) l.push_back(i);
    return l;
}

Offsets posecuts(const std::string& text, Charset set) {
    Source source(text);
    return posecuts(Span{&source, 0, source.size()}, set);
}

int64_t progseek(int64_t start, Span t, Charset set) {
    for (int64_t i = start; i < t.e; i = t.past(i))
        if (set.has(t.at(i))) return i;
    return -1;
}

Span brakhead(const Offsets& l, Span t) { return Span{t.src, t.b, l.empty() ? t.e : l.front()}; }

Span braktail(Offsets& l, Span t) {
    int64_t a = l.front();
    l.pop_front();
    return Span{t.src, a + 1, l.empty() ? t.e : l.front()};
}

Span brakdrop(const Offsets& l, Span t) { return Span{t.src, l.empty() ? t.b : t.past(l.back()), t.e}; }

Span brakback(Offsets& l, Span t) {
    int64_t b = l.back();
    l.pop_back();
    return Span{t.src, l.empty() ? t.b : t.past(l.back()), b};
}

Span brakthru(const Offsets& l, Span t) { return t.inner(l.back()); }

// The loader cuts a whole program text; these cutters read no partner.
std::string brakhead(const Offsets& l, const std::string& text) {
    Span p = brakhead(l, Span{nullptr, 0, int64_t(text.size())});
    return text.substr(size_t(p.b), size_t(p.size()));
}

std::string braktail(Offsets& l, const std::string& text) {
    Span p = braktail(l, Span{nullptr, 0, int64_t(text.size())});
    return text.substr(size_t(p.b), size_t(p.size()));
}

bool braknone(const Offsets& l) { return l.empty(); }

bool braksome(const Offsets& l) { return !l.empty(); }

int64_t brakpick(Offsets l, int64_t d) {
    auto r = l.begin();
    SURE(r != l.end(), "r!=u.end()");
    ++r;
    return r == l.end() ? d : *r;
}
