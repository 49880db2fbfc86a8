#include "text/values/data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/numbertext.h"
#include "numbers/pairing.h"
#include "term/graph/annotate.h"
#include "term/graph/kinds.h"
#include "text/values/cards.h"

namespace {

constexpr char dataopen = '[';
constexpr char dataclose = ']';
// A node handed out to many results is replaced by a fresh one before its
// count nears the top of the 30-bit count field.
constexpr uint64_t sharelimit = uint64_t(1) << 28;

std::string_view leafview(const Node* x) { return std::string_view(nodetext(x), nodesize(x)); }

// The names of the bytes, read from the character-name map once, with a
// hashed index from name to byte for the walks that test every item. Newline
// has no name of its own: as an item it stands for byte 0.
struct NameTable {
    std::array<std::string, 256> name;
    std::unordered_map<std::string_view, unsigned char> byname;
    size_t shortest = ~size_t(0), longest = 0;
    NameTable() {
        Card& card = cardbook();
        for (int c = 0; c < 256; ++c) {
            auto found = card.find(std::string(1, char(c)));
            name[size_t(c)] = found != card.end() ? found->second : name[0];
            if (found == card.end()) continue;
            byname.emplace(name[size_t(c)], static_cast<unsigned char>(c));
            shortest = std::min(shortest, found->second.size());
            longest = std::max(longest, found->second.size());
        }
    }
};

const NameTable& nametable() {
    static const NameTable table;
    return table;
}

const std::string& glyphname(unsigned char c) { return nametable().name[c]; }

// The byte whose name the text is, or -1.
int namebyte(std::string_view s) {
    const NameTable& names = nametable();
    if (s.size() < names.shortest || s.size() > names.longest) return -1;
    auto found = names.byname.find(s);
    return found == names.byname.end() ? -1 : found->second;
}

// One past the item that starts at t[i] (i >= 1, t[i] not "]"): a byte, or a
// group up to its matching "]", or to the end of the text when it is never
// closed.
size_t itemend(std::string_view t, size_t i) {
    if (t[i] != dataopen) return i + 1;
    size_t depth = 0;
    for (; i < t.size(); ++i) {
        if (t[i] == dataopen) ++depth;
        else if (t[i] == dataclose && --depth == 0) return i + 1;
    }
    return t.size();
}

// The items of a list's text, from t[1] up to the closing bracket at depth 0.
template <class Visit>
void textitems(std::string_view t, Visit visit) {
    for (size_t i = 1, e; i < t.size() && t[i] != dataclose; i = e) {
        e = itemend(t, i);
        visit(i, e);
    }
}

bool textnone(std::string_view t) { return t.size() < 2 || t[1] == dataclose; }

// An item of a text as a data value: a group as written, a byte as its name.
Term itemterm(std::string_view t, size_t i, size_t e) {
    if (e - i == 1 && t[i] != dataopen) return Term(glyphname(static_cast<unsigned char>(t[i])));
    return Term(std::string(t.substr(i, e - i)));
}

// The list of the first items of t, those before t[i].
Term textinit(std::string_view t, size_t i) {
    std::string s(t.substr(0, i));
    s += dataclose;
    return Term(std::move(s));
}

// Folds a list into a value: base() for the empty list, comb(init, item) for
// a list of its init and its last item, glyph(c) for a one-byte item. A text
// is folded in one pass with a stack of the lists still open.
template <class R, class Ops>
R foldtext(std::string_view t, Ops& ops) {
    std::vector<R> open;
    R acc = ops.base();
    size_t i = 1;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == dataopen) {
            open.push_back(std::move(acc));
            acc = ops.base();
        } else if (c == dataclose) {
            if (open.empty()) break;
            R outer = std::move(open.back());
            open.pop_back();
            acc = ops.comb(std::move(outer), std::move(acc));
        } else {
            acc = ops.comb(std::move(acc), ops.glyph(static_cast<unsigned char>(c)));
        }
    }
    while (!open.empty()) {
        R outer = std::move(open.back());
        open.pop_back();
        acc = ops.comb(std::move(outer), std::move(acc));
    }
    return acc;
}

// Folds a data value over its pairs with a work stack, the left child before
// the right: ops.leaf for a text, ops.comb for a pair. ops.known may answer a
// node at once and ops.keep sees each pair's result, for folds that cache.
// A node that more than one parent may hold is folded once and its result
// taken again wherever the node is met, so a value built by sharing (each
// step pairing a value with itself) costs its distinct nodes, not its items.
template <class R, class Ops>
R folddata(Node* d, Ops& ops) {
    struct Step {
        Node* x;
        bool join;
    };
    std::vector<Step> todo{{d, false}};
    std::vector<R> done;
    std::unordered_map<const Node*, R> seen;
    auto remember = [&](Node* x) {
        if (nodecount(x) > 1) seen.emplace(x, done.back());
    };
    R now;
    while (!todo.empty()) {
        Step s = todo.back();
        todo.pop_back();
        if (s.join) {
            R item = std::move(done.back());
            done.pop_back();
            done.back() = ops.comb(std::move(done.back()), std::move(item));
            ops.keep(s.x, done.back());
            remember(s.x);
        } else if (ops.known(s.x, now)) {
            done.push_back(std::move(now));
        } else if (auto found = seen.find(s.x); found != seen.end()) {
            done.push_back(found->second);
        } else if (nodegetu(s.x)) {
            done.push_back(ops.leaf(s.x));
            remember(s.x);
        } else {
            todo.push_back({s.x, true});
            todo.push_back({noderght(s.x), false});
            todo.push_back({nodeleft(s.x), false});
        }
    }
    return std::move(done.back());
}

// A fold that caches nothing in the nodes and reads texts by their items.
template <class R, class Ops>
struct ItemFold {
    bool known(Node*, R&) { return false; }
    void keep(Node*, const R&) {}
    R leaf(Node* x) { return foldtext<R>(leafview(x), static_cast<Ops&>(*this)); }
};

Term sharedtake(Term& slot, Term (*make)()) {
    if (nodecount(slot.n) >= sharelimit) slot = make();
    return slot;
}

// Cell lists share their J and K leaves and, per byte, the cell list of the
// byte's name.
struct JaysOps : ItemFold<Term, JaysOps> {
    static Term makej() { return Term("J"); }
    static Term makek() { return Term("K"); }
    Term j = makej(), k = makek();
    std::array<Term, 256> glyphs;
    std::array<bool, 256> have{};
    Term leaf(Node* x) {
        int b = namebyte(leafview(x));
        return b >= 0 ? glyph(static_cast<unsigned char>(b)) : foldtext<Term>(leafview(x), *this);
    }
    Term base() { return sharedtake(k, makek); }
    Term comb(Term a, Term b) { return selfmate(selfmate(sharedtake(j, makej), std::move(a)), std::move(b)); }
    Term glyph(unsigned char c) {
        if (!have[c] || nodecount(glyphs[c].n) >= sharelimit) {
            glyphs[c] = foldtext<Term>(glyphname(c), *this);
            have[c] = true;
        }
        return glyphs[c];
    }
};

JaysOps& jaysops() {
    static JaysOps ops;
    return ops;
}

struct TwinOps : ItemFold<BigNatural, TwinOps> {
    std::array<BigNatural, 256> glyphs;
    std::array<bool, 256> have{};
    BigNatural base() { return BigNatural(); }
    BigNatural comb(const BigNatural& a, const BigNatural& b) { return twospair(a, b); }
    BigNatural glyph(unsigned char c) {
        if (!have[c]) {
            glyphs[c] = foldtext<BigNatural>(glyphname(c), *this);
            have[c] = true;
        }
        return glyphs[c];
    }
};

// Appends the flat text of d to out. The left text of a pair loses its last
// byte, and a right text that spells a character's name is written as that
// character, both at the end of out, so no part is ever copied twice.
void flatwrite(Node* d, std::string& out) {
    struct Step {
        Node* x;
        size_t mark;
        int stage;
    };
    std::vector<Step> todo{{d, 0, 0}};
    while (!todo.empty()) {
        Step& s = todo.back();
        Node* x = s.x;
        if (nodegetu(x)) {
            out.append(nodetext(x), nodesize(x));
            todo.pop_back();
        } else if (s.stage == 0) {
            s.stage = 1;
            todo.push_back({nodeleft(x), 0, 0});
        } else if (s.stage == 1) {
            if (!out.empty()) out.pop_back();
            s.mark = out.size();
            s.stage = 2;
            todo.push_back({noderght(x), 0, 0});
        } else {
            size_t mark = s.mark;
            todo.pop_back();
            int b = namebyte(std::string_view(out).substr(mark));
            if (b >= 0) {
                out.resize(mark);
                out += char(b);
            }
            out += dataclose;
        }
    }
}

std::string flatstring(Node* d) {
    std::string out;
    uint64_t size = nodegetu(d) ? nodesize(d) : nodegets(d);
    if (size >= 2) out.reserve(size);
    flatwrite(d, out);
    return out;
}

// The flat text of d: a view of the leaf, or of store for a pair.
std::string_view flatview(const Term& d, std::string& store) {
    if (d.o()) return leafview(d.n);
    store = flatstring(d.n);
    return store;
}

std::string_view bodyof(std::string_view t) { return t.size() < 2 ? std::string_view() : t.substr(1, t.size() - 2); }

// The size of d when it is at most most, else a size above most. Every leaf
// holds a byte at least, so the walk ends after most + 1 leaves or cached
// sizes at the latest, with the pairs above them whose size is not cached.
uint64_t sizeupto(Node* d, uint64_t most) {
    if (nodegetu(d)) return nodesize(d);
    if (nodegets(d) >= 2) return nodegets(d);
    uint64_t sum = 0;
    std::vector<Node*> todo{d};
    while (!todo.empty() && sum <= most) {
        Node* x = todo.back();
        todo.pop_back();
        if (nodegetu(x)) {
            sum += nodesize(x);
        } else if (nodegets(x) >= 2) {
            sum += nodegets(x);
        } else {
            todo.push_back(noderght(x));
            todo.push_back(nodeleft(x));
        }
    }
    return sum;
}

// The byte whose name the flat text of x spells, or -1. A name is brackets
// alone, and an item written as its character leaves a byte that is none in
// every text above it, so the flat text of a name is as long as its size:
// only a value of a name's size is flattened to be looked up.
int flatname(Node* x) {
    if (nodegetu(x)) return namebyte(leafview(x));
    const NameTable& names = nametable();
    uint64_t size = sizeupto(x, names.longest);
    if (size < names.shortest || size > names.longest) return -1;
    return namebyte(flatstring(x));
}

constexpr std::array<char, 256> bytetable() {
    std::array<char, 256> table{};
    for (size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char>(c);
    return table;
}
// Every byte once, for the runs of one byte that no leaf holds.
constexpr std::array<char, 256> onebyte = bytetable();

// The last byte of the flat text: "]" for a pair.
const char* flatlast(const Node* x) {
    return nodegetu(x) ? nodetext(x) + nodesize(x) - 1 : &onebyte[static_cast<unsigned char>(dataclose)];
}

// The names the flat texts of a comparison spell, remembered for the nodes
// that may be met again.
class FlatNames {
public:
    int of(Node* x, bool again) {
        if (!again) return flatname(x);
        auto found = seen.find(x);
        if (found != seen.end()) return found->second;
        return seen.emplace(x, flatname(x)).first->second;
    }

private:
    std::unordered_map<const Node*, int> seen;
};

// The flat text of a data value read in order without building it. The
// flat text of a pair (l, r) is the init of l (its flat text without the
// last byte), then r as an item (its flat text, or the byte whose name that
// is), then "]"; so the init of a pair is the init of l and then r as an
// item. What is still to be read is a stack of parts: a run of bytes of a
// leaf (or one byte), a node to be read as an init or as an item, or the end
// mark of a node that is being compared with one of the other text. A node
// may be met more than once when it or a node above it on its path, the
// value itself apart, may have more than one parent; its own count is read
// only when it is compared or opened, which keeps the walk down a long
// chain of pairs to one read of each node. No part of an empty text is ever
// put on the stack.
class FlatReader {
public:
    enum class Kind : uint8_t { run, init, item, mark };
    // How often a node part may be met: once (the value itself), as often as
    // its own count allows, or more than once (a node above it is shared).
    enum class Reach : uint8_t { once, count, many };
    struct Part {
        union {
            Node* x;        // a node or a mark
            const char* p;  // a run's next byte
        };
        uint64_t n;  // a run's bytes left, a mark's number
        Kind kind;
        Reach reach;  // a mark: many when its pair may be met again
    };

    FlatReader(Node* d, FlatNames& names) : names(names) { pushinit(d, Reach::once); }

    bool done() const { return todo.empty(); }
    Part& top() { return todo.back(); }
    void pop() { todo.pop_back(); }

    // Whether the node of a node part may be met again.
    static bool again(const Part& part) {
        return part.reach == Reach::many || (part.reach == Reach::count && nodecount(part.x) > 1);
    }

    // The init or item on top, replaced by what it is read as.
    void open() {
        Part part = todo.back();
        todo.pop_back();
        Node* x = part.x;
        bool many = again(part);
        if (part.kind == Kind::item) {
            int c = names.of(x, many);
            if (c >= 0) {
                pushrun(&onebyte[size_t(c)], 1);
            } else if (nodegetu(x)) {
                pushrun(nodetext(x), nodesize(x));
            } else {
                pushrun(flatlast(x), 1);
                pushinit(x, part.reach);
            }
        } else if (nodegetu(x)) {
            pushrun(nodetext(x), nodesize(x) - 1);
        } else {
            Reach below = many ? Reach::many : Reach::count;
            todo.push_back(node(noderght(x), Kind::item, below));
            pushinit(nodeleft(x), below);
        }
    }

    // The init on top opened over the end mark number id, for a node whose
    // text is compared with that of a node of the other text.
    void mark(uint64_t id, bool again) {
        Part part = todo.back();
        todo.back() = node(part.x, Kind::mark, again ? Reach::many : Reach::once);
        todo.back().n = id;
        todo.push_back(part);
        open();
    }

    // Reads n bytes of the run on top, n no more than it holds.
    void take(uint64_t n) {
        Part& run = todo.back();
        run.p += n;
        run.n -= n;
        if (run.n == 0) todo.pop_back();
    }

    // Reads the first byte, which is no byte of the body.
    void skip() {
        while (!done() && top().kind != Kind::run) open();
        if (!done()) take(1);
    }

private:
    std::vector<Part> todo;
    FlatNames& names;

    static Part node(Node* x, Kind kind, Reach reach) {
        Part part{};
        part.x = x;
        part.kind = kind;
        part.reach = reach;
        return part;
    }
    void pushrun(const char* p, uint64_t n) {
        Part part{};
        part.p = p;
        part.n = n;
        part.kind = Kind::run;
        todo.push_back(part);
    }
    void pushinit(Node* x, Reach reach) {
        if (nodegetu(x) && nodesize(x) <= 1) return;
        todo.push_back(node(x, Kind::init, reach));
    }
};

struct NodePairHash {
    size_t operator()(const std::pair<const Node*, const Node*>& p) const {
        return std::hash<const Node*>()(p.first) * 31 + std::hash<const Node*>()(p.second);
    }
};

// The order of the bodies of two data values, negative, zero or positive,
// as the bodies of their flat texts compare byte by byte, read in order
// from the two graphs side by side. Where the two sides reach two inits at
// one place of the texts, the two nodes are compared as one; when both end
// at one place again with no byte differing, and their last bytes are equal
// too, their flat texts are equal, which is remembered for nodes that may be
// met again. A node pair found equal, or one node on both sides, is passed
// over whole when it is met again, as an init or as an item, so a value
// built by sharing compares in steps of the node pairs it meets, not of its
// items. Where the two graphs split the text at different places, both are
// opened down to the bytes of their leaves until they meet at nodes again.
int flatorder(Node* a, Node* b) {
    using Kind = FlatReader::Kind;
    FlatNames names;
    FlatReader x(a, names), y(b, names);
    x.skip();
    y.skip();
    std::unordered_set<std::pair<const Node*, const Node*>, NodePairHash> equal;
    uint64_t marks = 0;
    for (;;) {
        // A node ends on one side: it was equal to its partner when that
        // ends here too; a mark whose partner has ended, or is not ending
        // here, is left behind.
        for (;;) {
            bool mx = !x.done() && x.top().kind == Kind::mark;
            bool my = !y.done() && y.top().kind == Kind::mark;
            if (mx && my && x.top().n == y.top().n) {
                Node* u = x.top().x;
                Node* v = y.top().x;
                if (x.top().reach == FlatReader::Reach::many && *flatlast(u) == *flatlast(v)) equal.emplace(u, v);
                x.pop();
                y.pop();
            } else if (mx && (!my || x.top().n > y.top().n)) {
                x.pop();
            } else if (my) {
                y.pop();
            } else {
                break;
            }
        }
        if (x.done() || y.done()) return int(y.done()) - int(x.done());
        FlatReader::Part& p = x.top();
        FlatReader::Part& q = y.top();
        if (p.kind == Kind::run && q.kind == Kind::run) {
            uint64_t n = std::min(p.n, q.n);
            if (*p.p != *q.p) return static_cast<unsigned char>(*p.p) - static_cast<unsigned char>(*q.p);
            if (int c = n > 1 ? std::memcmp(p.p, q.p, size_t(n)) : 0) return c;
            x.take(n);
            y.take(n);
            continue;
        }
        Kind kp = p.kind, kq = q.kind;
        if (kp == kq) {
            bool again = FlatReader::again(p) && FlatReader::again(q);
            if (p.x == q.x || (again && equal.count({p.x, q.x}))) {
                x.pop();
                y.pop();
                continue;
            }
            if (kp == Kind::init) {
                ++marks;
                x.mark(marks, again);
                y.mark(marks, again);
                continue;
            }
        }
        if (kp != Kind::run) x.open();
        if (kq != Kind::run) y.open();
    }
}

// Two leaves are compared as they stand.
int bodyorder(const Term& a, const Term& b) {
    if (a.n == b.n) return 0;
    if (a.o() && b.o()) return bodyof(leafview(a.n)).compare(bodyof(leafview(b.n)));
    return flatorder(a.n, b.n);
}

// Sizes not yet cached are summed and cached in each pair whose size fits
// the header field, so a shared part is measured once.
struct RankOps {
    bool known(Node* x, int64_t& size) {
        if (nodegetu(x)) size = int64_t(nodesize(x));
        else if (nodegets(x) >= 2) size = int64_t(nodegets(x));
        else return false;
        return true;
    }
    void keep(Node* x, int64_t size) {
        if (uint64_t(size) <= nodesmask) nodesets(x, uint64_t(size));
    }
    int64_t leaf(Node* x) { return int64_t(nodesize(x)); }
    int64_t comb(int64_t a, int64_t b) { return a > INT64_MAX - b ? INT64_MAX : a + b; }
};

// The exact size where the saturating one has reached its top, as a natural
// of any length; the sizes that the header caches are taken from there.
struct WideRankOps {
    bool known(Node* x, BigNatural& size) {
        uint64_t cached = nodegetu(x) ? nodesize(x) : nodegets(x);
        if (!nodegetu(x) && cached < 2) return false;
        size = strnpluw(BigNatural(), int64_t(cached));
        return true;
    }
    void keep(Node*, const BigNatural&) {}
    BigNatural leaf(Node* x) { return strnpluw(BigNatural(), int64_t(nodesize(x))); }
    BigNatural comb(const BigNatural& a, const BigNatural& b) { return strntrim(strnplus(a, b)); }
};

// The normal form of one list text t (the whole text, or a group of it),
// with the end of every group found in one pass first so that no group is
// scanned twice. A list whose last item is a character comes back flat;
// otherwise its init up to the last character item (or "[]"), with each
// group after it appended as the normal form of that group.
class LotsText {
public:
    LotsText(std::string_view text, Node* whole) : t(text), whole(whole), ends(text.size(), text.size()) {
        std::vector<size_t> open;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == dataopen) {
                open.push_back(i);
            } else if (t[i] == dataclose && !open.empty()) {
                ends[open.back()] = i + 1;
                open.pop_back();
                if (open.empty()) break;
            }
        }
    }

    Term run() {
        struct Frame {
            Term acc;
            std::vector<size_t> groups;
            size_t next;
        };
        std::vector<Frame> frames;
        Term result;
        std::vector<size_t> groups;
        if (open(0, result, groups)) return result;
        frames.push_back({std::move(result), std::move(groups), 0});
        for (;;) {
            Frame& f = frames.back();
            if (f.next == f.groups.size()) {
                Term done = std::move(f.acc);
                frames.pop_back();
                if (frames.empty()) return done;
                frames.back().acc = selfmate(std::move(frames.back().acc), std::move(done));
                continue;
            }
            size_t g = f.groups[f.next++];
            if (open(g, result, groups)) {
                f.acc = selfmate(std::move(f.acc), std::move(result));
            } else {
                frames.push_back({std::move(result), std::move(groups), 0});
            }
        }
    }

private:
    std::string_view t;
    Node* whole;
    std::vector<size_t> ends;

    size_t itemstop(size_t i) const { return t[i] == dataopen ? ends[i] : i + 1; }

    // The list at t[a]: true with its whole normal form in result, or false
    // with its init's in result and the groups still to append.
    bool open(size_t a, Term& result, std::vector<size_t>& groups) {
        size_t e = ends[a];
        size_t lastchar = 0, lastend = 0, count = 0;
        groups.clear();
        for (size_t i = a + 1, k; i < e && t[i] != dataclose; i = k) {
            k = itemstop(i);
            ++count;
            if ((k - i == 1 && t[i] != dataopen) || namebyte(t.substr(i, k - i)) >= 0) {
                lastchar = i;
                lastend = k;
                groups.clear();
            } else {
                groups.push_back(i);
            }
        }
        if (count == 0) {
            result = Term("[]");
            return true;
        }
        if (groups.empty()) {
            result = (a == 0 && e == t.size() && whole) ? Term(whole) : Term(std::string(t.substr(a, e - a)));
            return true;
        }
        if (lastchar == 0) {
            result = Term("[]");
        } else {
            std::string s(t.substr(a, lastend - a));
            s += dataclose;
            result = Term(std::move(s));
        }
        return false;
    }
};

}  // namespace

bool shotsane(Term t) { return sematype(std::move(t)) == kindzits; }

void shotseal(Term t) { SURE(shotsane(std::move(t)), "shotsane(p)"); }

bool strdsane(Term t) { return shotsane(std::move(t)); }

void strdseal(Term t) { SURE(strdsane(std::move(t)), "strdsane(p)"); }

bool shotleaf(Term d) {
    shotseal(d);
    return shotnull(std::move(d));
}

bool shotnull(Term t) { return t.t() == dataopen && textnone(leafview(t.n)); }

bool shotsure(Term d) { return !shotleaf(std::move(d)); }

Term shotleft(Term d) {
    SURE(!shotleaf(d), "!shotleaf(p)");
    if (d.p()) return d.q();
    std::string_view t = leafview(d.n);
    size_t last = 1;
    textitems(t, [&](size_t i, size_t) { last = i; });
    return textinit(t, last);
}

Term shotrght(Term d) {
    SURE(!shotleaf(d), "!shotleaf(p)");
    if (d.p()) return d.r();
    std::string_view t = leafview(d.n);
    size_t last = 1, end = 1;
    textitems(t, [&](size_t i, size_t e) {
        last = i;
        end = e;
    });
    return itemterm(t, last, end);
}

Term shotflat(Term d) {
    shotseal(d);
    if (d.o()) return d;
    return Term(flatstring(d.n));
}

std::string shotbody(Term d) {
    shotseal(d);
    std::string store;
    return std::string(bodyof(flatview(d, store)));
}

Term shothull(std::string s) {
    std::string t;
    t.reserve(s.size() + 2);
    t += dataopen;
    t += s;
    t += dataclose;
    return Term(std::move(t));
}

bool shotless(Term a, Term b) {
    shotseal(a);
    shotseal(b);
    return bodyorder(a, b) < 0;
}

bool shotsame(Term a, Term b) {
    shotseal(a);
    shotseal(b);
    return bodyorder(a, b) == 0;
}

bool shotgteq(Term a, Term b) { return !shotless(std::move(a), std::move(b)); }

int64_t shotrank(Term d) {
    shotseal(d);
    RankOps ops;
    return folddata<int64_t>(d.n, ops);
}

Term shotwide(Term d) {
    shotseal(d);
    WideRankOps ops;
    BigNatural size = folddata<BigNatural>(d.n, ops);
    std::string digits = dcmlbins(limbfrom(size));
    return Term(digits.empty() ? std::string("0") : std::move(digits));
}

int64_t shotspan(Term d) {
    shotseal(d);
    int64_t count = 0;
    Node* x = d.n;
    for (; !nodegetu(x); x = nodeleft(x)) ++count;
    textitems(leafview(x), [&](size_t, size_t) { ++count; });
    return count;
}

Term shotroll(Term d) {
    shotseal(d);
    std::string store;
    std::string_view t = flatview(d, store);
    std::vector<std::pair<size_t, size_t>> items;
    textitems(t, [&](size_t i, size_t e) { items.emplace_back(i, e); });
    std::string out;
    out.reserve(t.size());
    out += dataopen;
    for (size_t k = items.size(); k-- > 0;) out.append(t.substr(items[k].first, items[k].second - items[k].first));
    out += dataclose;
    return Term(std::move(out));
}

// The pairs above the replaced item are rebuilt, sharing every item they
// keep; a text leaf reached on the way is split once at its items.
Term shotwith(int64_t a, Term x, Term r) {
    shotseal(x);
    shotseal(r);
    if (shotnull(r)) return Term("Z");
    int64_t n = shotspan(r);
    if (a >= 0) {
        if (a >= n) return Term("Z");
        a -= n;
    }
    if (a < -n) return Term("Z");
    int64_t k = -a;
    std::vector<Term> rights;
    Term cur = r;
    for (; k > 1 && cur.p(); --k) {
        rights.push_back(cur.r());
        cur = cur.q();
    }
    Term out;
    if (cur.p()) {
        out = selfmate(cur.q(), std::move(x));
    } else {
        std::string_view t = leafview(cur.n);
        std::vector<std::pair<size_t, size_t>> items;
        textitems(t, [&](size_t i, size_t e) { items.emplace_back(i, e); });
        size_t at = items.size() - size_t(k);
        out = selfmate(textinit(t, items[at].first), std::move(x));
        for (size_t j = at + 1; j < items.size(); ++j) out = selfmate(std::move(out), itemterm(t, items[j].first, items[j].second));
    }
    for (size_t j = rights.size(); j-- > 0;) out = selfmate(std::move(out), std::move(rights[j]));
    return out;
}

Term shotitem(int64_t a, Term d) {
    int64_t n = shotspan(d);
    SURE(a >= 0, "a>=0");
    SURE(a < n, "a<n");
    Node* x = d.n;
    for (int64_t above = n - 1 - a; above > 0 && !nodegetu(x); --above) x = nodeleft(x);
    if (!nodegetu(x)) return Term(noderght(x));
    std::string_view t = leafview(x);
    Term out;
    int64_t k = 0;
    textitems(t, [&](size_t i, size_t e) {
        if (k++ == a) out = itemterm(t, i, e);
    });
    return out;
}

Term shotcuts(int64_t s, int64_t n, Term d) {
    SURE(s >= 0 && n >= 0, "s>=0&&n>=0");
    SURE(s <= shotspan(d) - n, "s+n<=n");
    std::string store;
    std::string_view t = flatview(d, store);
    size_t from = 1, to = 1;
    int64_t k = 0;
    textitems(t, [&](size_t i, size_t e) {
        if (k == s) from = i;
        if (k < s + n) to = e;
        ++k;
    });
    if (n == 0) to = from = 1;
    return shothull(std::string(t.substr(from, to - from)));
}

Term shotjays(Term d) {
    shotseal(d);
    return folddata<Term>(d.n, jaysops());
}

// Down the pairs from the top while the last item is no character; the list
// where one is found, or the text at the bottom, is the base of the chain.
Term shotlots(Term d) {
    shotseal(d);
    if (shotleaf(d)) return Term("[]");
    std::vector<std::string> tail;
    Node* x = d.n;
    Term out;
    for (;; x = nodeleft(x)) {
        if (nodegetu(x)) {
            out = LotsText(leafview(x), x).run();
            break;
        }
        std::string m = flatstring(noderght(x));
        if (namebyte(m) >= 0) {
            out = Term(flatstring(x));
            break;
        }
        tail.push_back(std::move(m));
    }
    for (size_t j = tail.size(); j-- > 0;) out = selfmate(std::move(out), LotsText(tail[j], nullptr).run());
    return out;
}

unsigned char strdchar(Term d) {
    strdseal(d);
    std::string store;
    std::string_view t = flatview(d, store);
    auto at = [&](size_t i) -> unsigned char { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; };
    unsigned char c = at(1);
    if (c == dataclose) return '!';
    if (c != dataopen) return c;
    switch (at(2)) {
    case 'p': return '\n';
    case 'q': return '[';
    case 'r': return ']';
    default: return '!';
    }
}

BigNatural shottwin(Term d) {
    shotseal(d);
    static TwinOps ops;
    return folddata<BigNatural>(d.n, ops);
}

Term shotnumb(Term d) { return Term(dgtsmake(strnincr(shottwin(std::move(d))))); }
