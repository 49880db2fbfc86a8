#include "term/rules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>

#include "builtins/table.h"
#include "load/names.h"
#include "term/annotate.h"
#include "term/build.h"
#include "term/state.h"
#include "term/tables.h"
#include "term/values.h"

namespace {

// A saturated application has as many arguments as its head's arity, and
// an arity that fires is at most ten (eleven marks a variable head).
constexpr size_t argsmax = 11;

// For each parameterless definition in state 0, the depth of the
// evaluation that started it. A nested evaluation that needs a definition
// an outer one is computing evaluates the body afresh instead of taking it
// for a cycle; a cycle inside a nested evaluation clears what it started.
int evaldepth = 0;

std::map<std::string, int>& bikeowner() {
    static std::map<std::string, int> owners;
    return owners;
}

// The leaf's text as the handle's byte view gives it; empty for data. The
// builtin table is looked up by this view, with no copy of the text.
std::string_view headview(Node* head) {
    if (!nodegetu(head)) return std::string_view();
    return std::string_view(nodetext(head), nodeulen(head));
}

// What a head leaf's text names, memoised through the leaf's memo word so
// that a step finds its builtin row or definition without searching the
// tables by name. A memo holds the text it was made for and is used only
// while the leaf's text still reads the same, so a leaf rewritten in place
// is looked up afresh. Memos live for one run of the step loop (a stamp in
// the memo word's high half): no row of the builtin table and no
// definition is removed while the loop runs, so a row or definition a memo
// points to stays where it is.
struct HeadMemo {
    std::string text;
    const BuiltinEntry* row;
    Term* definition;  // null until the defined-name rule has found it
    // A short text as a word, and the mask of its bytes in a word read from a
    // short leaf (see nodeshort); a mask of 0 for a longer text.
    uint64_t textword = 0;
    uint64_t textmask = 0;
    // The parameters and the body under them of a definition with parameters,
    // read once (its body never changes while the loop runs), and whether
    // the body only applies a closed leaf to them (namewrap).
    bool shaped = false;
    bool wrap = false;
    const BuiltinEntry* wraprow = nullptr;  // and the builtin the leaf names
    // That builtin's shortcut, when the leaf takes exactly the two operands
    // and is itself ready: an answer of it is the answer of the next step.
    BuiltinPair wrappair = nullptr;
    uint8_t nkeys = 0;
    char keys[argsmax] = {};
    // Whether the definition picks (evalpick): 0 not yet known, 1 no, 2 yes,
    // and then which argument it answers (argsmax: its closed body leaf).
    uint8_t picks = 0;
    uint8_t pickat = argsmax;
    Node* body = nullptr;
    // The substitution of all parameters into the body, recorded on first
    // use (the keys are the same at every use); empty until then.
    SemaPlan plan;
};

struct HeadMemos {
    uint32_t stamp = 1;
    std::vector<HeadMemo> memos;
    uint32_t count = 0;  // memos.size(), kept for the step loop's check
    // Memo numbers (index + 1) by text, so that the many leaves of one text
    // (a boolean result is a new leaf every time) share one memo.
    std::array<uint32_t, 256> bytes{};
    std::unordered_map<std::string, uint32_t> texts;
    // The first bytes of the builtin names: no other leaf is looked up there.
    std::array<bool, 256> rowfirst{};
};

// At namespace scope, so that the step loop's lookups pass no guard of a
// first use; nothing reads it before main.
HeadMemos headmemostore;

inline HeadMemos& headmemos() { return headmemostore; }

// Texts longer than this, and the texts of values and markers, are never
// memoised: they name nothing defined, and a walk over a number makes a new
// leaf at every step.
constexpr size_t memolongest = 64;
// Past this many texts the memos start over, so that a program making ever
// new names cannot grow them without bound.
constexpr size_t memomost = size_t(1) << 16;

bool memoable(std::string_view text) {
    if (text.empty() || text.size() > memolongest) return false;
    char c = text[0];
    return !((c >= '0' && c <= '9') || c == '(' || c == ' ' || c == '[' || c == markstore || c == markcycle);
}

// Names are a few bytes long: a plain loop beats a call to memcmp.
inline bool sametext(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

const BuiltinEntry* rowfind(std::string_view text) {
    BuiltinTable& table = regstabl();
    if (text.empty() || !headmemos().rowfirst[static_cast<unsigned char>(text[0])]) return nullptr;
    auto row = table.find(text);
    return row == table.end() ? nullptr : &row->second;
}

// The memo of a head leaf, made on first need; null for a text that is not
// memoised.
HeadMemo* headfind(Node* head);

inline HeadMemo* headmemo(Node* head) {
    HeadMemos& all = headmemos();
    uint64_t memo = nodememo(head);
    uint32_t index = uint32_t(memo);
    if (uint32_t(memo >> 32) == all.stamp && index != 0 && index <= all.count) {
        HeadMemo& known = all.memos[index - 1];
        // A memo's text holds no NUL, so a leaf of its size and bytes reads
        // as that text.
        size_t size = nodesize(head);
#ifndef ZORV_PLAIN_ALLOC
        if (known.textmask != 0 && size == known.text.size())
            return (nodeshortword(head) & known.textmask) == known.textword ? &known : headfind(head);
#endif
        if (size == known.text.size()) {
            const char* a = known.text.data();
            const char* b = nodetext(head);
            size_t i = 0;
            while (i < size && a[i] == b[i]) ++i;
            if (i == size) return &known;
        }
        if (sametext(known.text, headview(head))) return &known;
    }
    return headfind(head);
}

HeadMemo* headfind(Node* head) {
    HeadMemos& all = headmemos();
    // A new leaf of one byte whose text has a memo already (a truth value
    // just answered): only memoable texts have one.
    if (nodesize(head) == 1) {
        uint32_t known = all.bytes[static_cast<unsigned char>(nodetext(head)[0])];
        if (known != 0) {
            nodememo(head) = (uint64_t(all.stamp) << 32) | uint64_t(known);
            return &all.memos[known - 1];
        }
    }
    std::string_view text = headview(head);
    if (!memoable(text)) return nullptr;
    uint32_t* slot = nullptr;
    if (text.size() == 1) {
        slot = &all.bytes[static_cast<unsigned char>(text[0])];
    } else {
        auto found = all.texts.find(std::string(text));
        if (found != all.texts.end()) slot = &found->second;
    }
    if (!slot || *slot == 0) {
        if (all.memos.size() >= memomost) {
            evalmemo();
            return headmemo(head);
        }
        all.memos.push_back({std::string(text), rowfind(text), nullptr});
        all.count = uint32_t(all.memos.size());
        HeadMemo& made = all.memos.back();
#ifndef ZORV_PLAIN_ALLOC
        if (text.size() <= nodeshort) {
            unsigned char bytes[8] = {}, mask[8] = {};
            std::memcpy(bytes, text.data(), text.size());
            std::memset(mask, 0xFF, text.size());
            std::memcpy(&made.textword, bytes, 8);
            std::memcpy(&made.textmask, mask, 8);
        }
#else
        (void)made;
#endif
        if (!slot) slot = &all.texts[all.memos.back().text];
        *slot = uint32_t(all.memos.size());
    }
    nodememo(head) = (uint64_t(all.stamp) << 32) | uint64_t(*slot);
    return &all.memos[*slot - 1];
}

void storeval(Term& e, Node* head, Node* value) {
    std::string name = nodeword(head).substr(1);
    Oath& oath = bothoath();
    Bike& bike = bothbike();
    auto iter = oath.find(name);
    auto bite = bike.find(name);
    // Only the evaluator's own marker, for a definition it is computing,
    // stores; a program-built leaf of the same shape is an atom.
    if (iter == oath.end() || bite == bike.end() || bite->second != 0 || !nodedone(value)) {
        e = valuatom();
        return;
    }
    Term v(value);
    if (nodeform(value) == formlamb) v = selfmate(kontvoid(), std::move(v));
    iter->second = v;
    bite->second = 1;
    bikeowner().erase(name);
    e = std::move(v);
}

// A body that applies a closed leaf to the parameters in their order, each
// once, as the operators apply their builtins (\q\r\less q r): the
// substitutions would rebuild its spine with the arguments in their places,
// so the spine is built so at once.
bool namewrap(Node* h, const char* keys, size_t nkeys, size_t count) {
    if (nkeys != count) return false;
    uint64_t mask = 0;
    Node* x = h;
    for (size_t i = nkeys; i-- > 0;) {
        char c = keys[i];
        if (c < 'a' || c > 'z') return false;
        uint64_t bit = uint64_t(1) << (c - 'a');
        if (mask & bit) return false;
        mask |= bit;
        if (nodegetu(x) || !nodewhole(noderght(x), c)) return false;
        x = nodeleft(x);
    }
    if (!nodegetu(x)) return false;
    nodetags(x);
    return (nodescop(x) & mask) == 0;
}

// A builtin's rule on the application e of it to args, through its shortcut
// when it has one for them. The argument list
// holds one handle per argument for as long as the builtin runs: an argument
// that nothing else shares shows three references to the builtin (the
// application, this list and the builtin's own handle).
void rowfire(const BuiltinEntry* row, Term& e, Node** args, size_t count) {
    if (row->pair && count == 2) {
        if (Node* out = row->pair(args[0], args[1])) {
            e = Term(out, Term::Owned::take);
            return;
        }
    }
    for (size_t i = 0; i < count; ++i) nodeincr(args[i]);
    Term out = row->code(std::move(e));
    for (size_t i = 0; i < count; ++i) nodedecr(args[i]);
    e = std::move(out);
}

// The shortcut of the wrapper leaf f, when f's application to two values
// fires at once to what the shortcut answers (null otherwise).
BuiltinPair wrapshort(Node* f) {
    if (!f || !nodegetu(f) || nodegeta(f) != 2 || nodework(f)) return nullptr;
    HeadMemo* memo = headmemo(f);
    return memo ? memo->wrappair : nullptr;
}

inline HeadMemo* pickmemo(Node* head);
inline void pickdone(HeadMemo* memo, Term& e, Node** args);

// The body of a memo's definition with its parameters' values in place, as
// its recorded substitution gives it. In the step loop, the pairs of its
// spine that the loop's next steps would take apart are not made: their
// right parts go to argument frames at once, and a wrapper at the spine's
// head that its shortcut answers is answered.
[[gnu::always_inline]] inline void bodyplay(Kont& k, Term& e, HeadMemo* memo, Node** values) {
    SemaPlan& plan = memo->plan;
    if (k.looping && plan.headop) {
        Node** parts;
        size_t split = semacuts(plan, values, wrapshort(plan.headop), parts);
        if (split != semanone) {
            // An answer that picks from the arguments the loop would take
            // next picks now (see evalpick).
            Node* head = parts[0];
            nodetags(head);
            HeadMemo* pick = evalswap && nodedone(head) ? pickmemo(head) : nullptr;
            size_t n = pick && pick->nkeys <= split ? pick->nkeys : 0;
            for (size_t i = split; i > n; --i) k.argu(parts[i]);
            e = Term(head, Term::Owned::take);
            if (n) pickdone(pick, e, parts + 1);
            return;
        }
    }
    e = semaplay(plan, values);
}

// The values of a definition's parameters by letter, for its arguments in
// order, when one pass of substitution puts them all in as one pass for
// each would (a single one always does); want gets their letters.
[[gnu::always_inline]] inline bool bodyvalues(const char* keys, size_t nkeys, Node* const* args, Node** values, uint64_t& want) {
    for (size_t i = 0; i < nkeys; ++i) {
        char c = keys[i];
        if (c < 'a' || c > 'z' || (nkeys > 1 && !semasafe(args[i]))) return false;
        values[c - 'a'] = args[i];
        want |= uint64_t(1) << (c - 'a');
    }
    return true;
}

// The defined-name rule on the definition h of name; memo, when there is
// one, keeps what the rule reads from a definition with parameters.
void namebody(Kont& k, Term& e, Node* h, Node** args, size_t count, const std::string& name, HeadMemo* memo) {
    char held[argsmax];
    const char* keys = held;
    size_t nkeys = 0;
    bool wrap;
    if (memo && memo->shaped) {
        keys = memo->keys;
        nkeys = memo->nkeys;
        h = memo->body;
        wrap = memo->wrap && count == nkeys;
    } else {
        while (nodeform(h) == formlamb) {
            SURE(nkeys < argsmax, "keys.begin()==keys.end()");
            held[nkeys++] = nodefirst(noderght(nodeleft(h)));
            h = noderght(h);
        }
        bool shape = nkeys > 0 && namewrap(h, keys, nkeys, nkeys);
        wrap = shape && count == nkeys;
        if (memo && nkeys > 0) {
            memo->shaped = true;
            memo->nkeys = uint8_t(nkeys);
            std::memcpy(memo->keys, held, nkeys);
            memo->body = h;
            memo->wrap = shape;
            if (shape) {
                Node* x = h;
                for (size_t i = 0; i < nkeys; ++i) x = nodeleft(x);
                const BuiltinEntry* row = rowfind(headview(x));
                memo->wraprow = row;
                if (row && row->pair && nkeys == 2 && nodegeta(x) == 2 && !nodework(x)) memo->wrappair = row->pair;
            }
        }
    }
    if (nkeys == 0) {
        nodetags(h);
        if (nodedone(h)) {
            e = Term(h);
            return;
        }
        Bike& bike = bothbike();
        auto bite = bike.find(name);
        if (bite == bike.end()) {
            bike.emplace(name, 0);
            bikeowner()[name] = evaldepth;
            e = selfmate(Term(std::string(1, markstore) + name), Term(h));
            return;
        }
        if (bite->second == 1) {
            e = Term(h);
            return;
        }
        auto owner = bikeowner().find(name);
        if (owner != bikeowner().end() && owner->second < evaldepth) {
            e = Term(h);
            return;
        }
        k.clear();
        e = Term(std::string(1, markcycle) + name);
        return;
    }
    if (wrap) {
        // The whole spine is rebuilt from its head, as the substitutions build it.
        Node* x = h;
        for (size_t i = 0; i < nkeys; ++i) x = nodeleft(x);
        // (A known shortcut was asked already, by evalrule.)
        Term built(x);
        for (size_t i = 0; i < nkeys; ++i) {
            built = selfmate(std::move(built), Term(args[i]));
            tagsmate(built.n);
        }
        e = std::move(built);
        // A builtin applied to operands that are values fires in the next
        // step as it stands: it fires now.
        if (memo && memo->wraprow && nodearit(e.n) == 0 && (nodecurt(e.n) || !nodework(e.n)))
            rowfire(memo->wraprow, e, args, count);
        return;
    }
    // Several parameters go in in one pass when that gives what one pass
    // for each would; a memo replays the pass it recorded for the body.
    if (count == nkeys) {
        Node* values[26];
        uint64_t want = 0;
        bool safe = bodyvalues(keys, nkeys, args, values, want);
        if (safe && memo) {
            if (memo->plan.steps.empty()) semaplan(h, want, memo->plan);
            bodyplay(k, e, memo, values);
            return;
        }
        if (safe && nkeys >= 2) {
            e = semamany(Term(h), values, want);
            return;
        }
    }
    Term body(h);
    size_t n = count;
    while (n > 0 && nkeys > 0) {
        body = semasubs(std::move(body), Term(args[n - 1]), keys[nkeys - 1]);
        --n;
        --nkeys;
    }
    SURE(nkeys == 0 && n == 0, "keys.begin()==keys.end()");
    e = std::move(body);
}

void namefire(Kont& k, Term& e, Node* head, Node** args, size_t count, HeadMemo* memo) {
    if (!memo || !memo->definition) {
        const std::string& name = nodeword(head);
        Oath& oath = bothoath();
        auto iter = name.empty() ? oath.end() : oath.find(name);
        if (iter == oath.end()) {
            // A leaf that is no name at all was given arity 1 as an atom (the
            // empty text among them, though the main expression is stored
            // under it).
            if (!nudesane(name)) {
                e = valuatom();
                return;
            }
            SURE(false, "iter!=oath.end()");
        }
        if (memo) memo->definition = &iter->second;
        else return namebody(k, e, iter->second.n, args, count, name, nullptr);
    }
    namebody(k, e, memo->definition->n, args, count, memo->text, memo);
}
// A beta step (((\ x) B) a) whose B is a lambda ((\ y) C), with an argument
// b waiting on top that is a value: the lambda B becomes would take b and
// fire in the next steps, so both go into C in one pass, when that gives
// what the two passes give. True when it did so.
bool betatwin(Kont& k, Term& e, Node** args) {
    Node* body = args[1];
    // The lambda must be a value of arity 1, as it is under the prelude's \.
    if (!evalswap || nodeform(body) != formlamb || nodegeta(body) != 1 || k.depth() == 0 || !k.argf()) return false;
    Node* b = k.peek();
    nodetags(b);
    if (nodework(b) || nodearit(b) < 1) return false;
    char x = nodefirst(args[0]), y = nodefirst(noderght(nodeleft(body)));
    if (x < 'a' || x > 'z' || y < 'a' || y > 'z' || !semasafe(args[2]) || !semasafe(b)) return false;
    // The lambda's own letter hides x inside it.
    Node* values[26];
    values[x - 'a'] = args[2];
    values[y - 'a'] = b;
    uint64_t keys = (uint64_t(1) << (x - 'a')) | (uint64_t(1) << (y - 'a'));
    Node* taken = k.grab();
    e = semamany(Term(noderght(body)), values, keys);
    nodedecr(taken);
    return true;
}

// T's own definition, \a\b\b a, with T no builtin and its leaf of arity 2.
bool swapsane() {
    if (rowfind("T")) return false;
    Node* t = kontswap().n;
    nodetags(t);
    if (nodegeta(t) != 2 || !nodecurt(t)) return false;
    Oath& oath = bothoath();
    auto iter = oath.find("T");
    if (iter == oath.end()) return false;
    Node* h = iter->second.n;
    if (nodeform(h) != formlamb) return false;
    Node* a = noderght(nodeleft(h));
    h = noderght(h);
    if (nodeform(h) != formlamb) return false;
    Node* b = noderght(nodeleft(h));
    h = noderght(h);
    if (nodegetu(h) || !nodegetu(a) || !nodegetu(b)) return false;
    char x = nodefirst(a), y = nodefirst(b);
    if (x < 'a' || x > 'z' || y < 'a' || y > 'z' || x == y) return false;
    return nodewhole(a, x) && nodewhole(b, y) && nodewhole(nodeleft(h), y) && nodewhole(noderght(h), x);
}

// Whether a shaped memo's definition picks, and what: its body is a leaf,
// and the substitutions, the last parameter first, leave it as it is unless
// it is the variable of a parameter: then it is that parameter's value, the
// last one of its letter.
void pickshape(HeadMemo* memo) {
    memo->picks = 1;
    Node* body = memo->body;
    if (memo->row || !nodegetu(body)) return;
    nodetags(body);
    uint64_t mask = nodescop(body);
    size_t pick = argsmax;
    for (size_t i = 0; i < memo->nkeys; ++i) {
        char c = memo->keys[i];
        if (c < 'a' || c > 'z') return;
        if ((mask >> (c - 'a')) & 1) pick = i;
    }
    memo->pickat = uint8_t(pick);
    memo->picks = 2;
}

// The memo of a picking head leaf, whose definition's body is one of its
// parameters or a closed leaf; null for any other term.
[[gnu::always_inline]] inline HeadMemo* pickmemo(Node* head) {
    if (!nodegetu(head) || !curtbyte[static_cast<unsigned char>(nodetext(head)[0])]) return nullptr;
    int64_t n = nodegeta(head);
    if (n < 1 || n >= int64_t(argsmax)) return nullptr;
    HeadMemo* memo = headmemo(head);
    if (!memo || !memo->shaped || memo->nkeys != n) return nullptr;
    if (memo->picks == 0) pickshape(memo);
    return memo->picks == 2 ? memo : nullptr;
}

// The picking head e takes its arguments, in order and each with a
// reference: e becomes what it picks, and the others are let go.
[[gnu::always_inline]] inline void pickdone(HeadMemo* memo, Term& e, Node** args) {
    size_t pick = memo->pickat;
    if (pick == argsmax) e = Term(memo->body);
    else e = Term(args[pick], Term::Owned::take);
    for (size_t i = 0; i < memo->nkeys; ++i)
        if (i != pick) nodedecr(args[i]);
}

}  // namespace

bool evalswap = false;

bool evalpick(Kont& k, Term& e) {
    HeadMemo* memo = pickmemo(e.n);
    if (!memo) return false;
    size_t n = memo->nkeys;
    if (k.depth() < n || k.wait(int64_t(n)) != int64_t(n)) return false;
    Node* args[argsmax];
    for (size_t i = 0; i < n; ++i) args[i] = k.grab();
    pickdone(memo, e, args);
    return true;
}

namespace {

// The answer of the operator wrapper h, a pair (op a) waiting for its second
// operand, to b through its shortcut: null when h is no such pair or the
// shortcut declines. The application ((op a) b) has arity zero and is no
// redex, so its next step would fire it and take this answer.
Node* wrapfire(Node* h, Node* b) {
    if (nodegetu(h) || nodevalu(h)) return nullptr;
    BuiltinPair pair = wrapshort(nodeleft(h));
    return pair ? pair(noderght(h), b) : nullptr;
}

}  // namespace

bool evalcall(Kont& k, Term& e) {
    Node* h = k.hold();
    if (!h) return false;
    if (Node* out = wrapfire(h, e.n)) {
        Node* f = k.lift();
        e = Term(out, Term::Owned::take);
        nodedecr(f);
        return true;
    }
    // (h e) has arity zero and is no redex, so its next step fires it: a
    // definition whose body was replayed before, with the arguments of h's
    // spine and e, replays it now.
    if (nodegeta(h) != 1 || nodework(h) || nodevalu(h)) return false;
    Node* args[argsmax];
    size_t count = 0;
    Node* head = h;
    while (!nodegetu(head)) {
        if (nodevalu(head) || count + 2 > argsmax) return false;
        args[count++] = noderght(head);
        head = nodeleft(head);
    }
    std::reverse(args, args + count);
    args[count++] = e.n;
    if (nodewhole(head, '{') || nodewhole(head, '\\')) return false;
    HeadMemo* memo = headmemo(head);
    if (!memo || memo->row || !memo->definition || !memo->shaped || memo->wrap || memo->nkeys != count ||
        memo->plan.steps.empty())
        return false;
    Node* values[26];
    uint64_t want = 0;
    if (!bodyvalues(memo->keys, count, args, values, want)) return false;
    Node* f = k.lift();
    bodyplay(k, e, memo, values);
    nodedecr(f);
    return true;
}

bool evalwrap(Term& e) {
    Node* x = e.n;
    if (nodegetu(x)) return false;
    Node* out = wrapfire(nodeleft(x), noderght(x));
    if (!out) return false;
    e = Term(out, Term::Owned::take);
    return true;
}

bool evaltake(Kont& k, Term& e) {
    if (k.depth() == 0) return false;
    Node* out = wrapfire(e.n, k.peek());
    if (!out) return false;
    Node* taken = k.grab();
    e = Term(out, Term::Owned::take);
    nodedecr(taken);
    return true;
}

void evalmemo() {
    HeadMemos& all = headmemos();
    all.memos.clear();
    all.count = 0;
    all.bytes.fill(0);
    all.texts.clear();
    // Stamp 0 is never current: a new leaf's memo word reads 0.
    if (++all.stamp == 0) all.stamp = 1;
    all.rowfirst.fill(false);
    for (const auto& row : regstabl())
        if (!row.first.empty()) all.rowfirst[static_cast<unsigned char>(row.first[0])] = true;
    evalswap = swapsane();
}

void evaldeep(int step) {
    evaldepth += step;
    if (step > 0 || evaldepth == 0) return;
    // A nested evaluation ended; what it left running (after a cycle) goes
    // back to not evaluated.
    Bike& bike = bothbike();
    auto& owners = bikeowner();
    for (auto it = owners.begin(); it != owners.end();) {
        if (it->second > evaldepth) {
            auto bite = bike.find(it->first);
            if (bite != bike.end() && bite->second == 0) bike.erase(bite);
            it = owners.erase(it);
        } else {
            ++it;
        }
    }
}

void evalrule(Kont& k, Term& e) {
    Node* x = e.n;
    nodetags(x);
    SURE(nodescop(x) == 0, "shutsane(p)");
    SURE(nodearit(x) == 0, "selfarit(head)==0");
    Node* args[argsmax];
    size_t count = 0;
    Node* head = x;
    while (!nodevert(head)) {
        SURE(count < argsmax, "selfarit(head)==0");
        args[count++] = noderght(head);
        head = nodeleft(head);
    }
    // Collected from the last argument back; put them in application order.
    for (size_t i = 0; i < count / 2; ++i) std::swap(args[i], args[count - 1 - i]);

    char c = nodefirst(head);
    HeadMemo* memo = nullptr;
    if (nodegetu(head)) {
        memo = headmemo(head);
        const BuiltinEntry* row = memo ? memo->row : rowfind(headview(head));
        if (row) {
            rowfire(row, e, args, count);
            return;
        }
        // An operator wrapper on two values its builtin's shortcut answers:
        // the answer namebody would give through that shortcut.
        if (memo && memo->wrappair && count == 2) {
            if (Node* out = memo->wrappair(args[0], args[1])) {
                e = Term(out, Term::Owned::take);
                return;
            }
        }
        if (nodewhole(head, '{')) {
            Node* y = args[1];
            char letter = nodefirst(args[0]);
            if (nodedone(y)) {
                e = semasubs(Term(args[2]), Term(y), letter);
            } else {
                k.lets(Term(args[0]), Term(args[2]));
                e = Term(y);
            }
            return;
        }
        if (nodewhole(head, '\\')) {
            if (betatwin(k, e, args)) return;
            e = semasubs(Term(args[1]), Term(args[2]), nodefirst(args[0]));
            return;
        }
    }
    if ((c >= '0' && c <= '9') || nodevalu(head) || c == '(' || c == ' ') {
        SURE(count == 1, "selfarit(head)==0");
        e = valufire(Term(head), Term(args[0]));
        return;
    }
    if (c == markstore) {
        if (count != 1) {
            e = valuatom();
            return;
        }
        storeval(e, head, args[0]);
        return;
    }
    namefire(k, e, head, args, count, memo);
}

Term evalfire(Term state) {
    evalmemo();
    return statstep(std::move(state), evalrule);
}
