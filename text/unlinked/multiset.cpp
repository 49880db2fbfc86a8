/*
 * Keeps knots in a red-black tree with parent links, ordered by key and then by field b, where
 * equal knots may repeat. Insertion descends in treeplug and is linked and rebalanced in treehang;
 * removal in treedrop first checks the whole tree, then unlinks the knot, with treemend repairing
 * a lost black, and frees it. Both go through treeturn, and the root is passed by reference
 * because a rotation or removal may replace it. The colour shares one 64-bit word with the fields
 * a, b and c.
 */
#include "text/unlinked/multiset.h"

#include <utility>
#include <vector>

#include "term/base/stops.h"

namespace {

// Field a takes bits 0-29, b 30-59, c 60-62 and d, the colour, bit 63, which fills the word
// exactly.
constexpr int shiftb = 30, shiftc = 60, shiftd = 63;
constexpr uint64_t maska = (uint64_t(1) << 30) - 1, maskb = maska, maskc = 7, maskd = 1;

uint64_t getfield(const Knot* k, int shift, uint64_t mask) { return (k->word >> shift) & mask; }

// Bits of v beyond the mask are dropped and can't spill into the next field: storing 9 in c leaves
// 1. The answer is the whole word, not the field.
uint64_t setfield(Knot* k, int shift, uint64_t mask, uint64_t v) {
    k->word = (k->word & ~(mask << shift)) | ((v & mask) << shift);
    return k->word;
}

// A missing knot counts as black, so callers may ask about absent children and the root's absent
// parent.
bool isred(const Knot* k) { return k && knotgetd(k) == 1; }

void paint(Knot* k, bool red) { knotsetd(k, red ? 1 : 0); }

// The slot of its parent that holds k.
int sideof(const Knot* k) { return k->up->kids[1] == k ? 1 : 0; }

// Puts n where k stood: in k's parent slot, or as the root.
void replace(Knot*& peak, Knot* k, Knot* n) {
    // k keeps its own links, so the caller must reset them or free k.
    Knot* p = k->up;
    if (!p)
        peak = n;
    else
        p->kids[sideof(k)] = n;
    if (n) n->up = p;
}

// What both whole-tree checks demand of one knot and its children.
bool linksgood(const Knot* x) {
    // Order and black height are not looked at here; treehigh adds them.
    for (Knot* c : x->kids) {
        if (!c) continue;
        if (c->up != x) return false;
        if (isred(x) && isred(c)) return false;
    }
    return true;
}

}  // namespace

Knot* knotmint() { return new Knot; }

Knot* knotmake(std::string key, uint64_t b) {
    Knot* k = knotmint();
    k->key = std::move(key);
    knotsetb(k, b);
    return k;
}

Knot* knotmake(uint64_t b) {
    Knot* k = knotmint();
    knotsetb(k, b);
    return k;
}

// Frees this knot alone; its children are not followed.
void knotfree(Knot* k) { delete k; }

bool knotsane(const Knot*) { return true; }

uint64_t knotgeta(const Knot* k) { return getfield(k, 0, maska); }
uint64_t knotgetb(const Knot* k) { return getfield(k, shiftb, maskb); }
uint64_t knotgetc(const Knot* k) { return getfield(k, shiftc, maskc); }
uint64_t knotgetd(const Knot* k) { return getfield(k, shiftd, maskd); }
uint64_t knotseta(Knot* k, uint64_t v) { return setfield(k, 0, maska, v); }
uint64_t knotsetb(Knot* k, uint64_t v) { return setfield(k, shiftb, maskb, v); }
uint64_t knotsetc(Knot* k, uint64_t v) { return setfield(k, shiftc, maskc, v); }
uint64_t knotsetd(Knot* k, uint64_t v) { return setfield(k, shiftd, maskd, v); }

// Fields a, c and d play no part, so knots with the same key and b are equal whatever else they
// hold.
bool knotless(const Knot* x, const Knot* y) {
    if (x->key < y->key) return true;
    if (y->key < x->key) return false;
    return knotgetb(x) < knotgetb(y);
}

Tall knottall(const Knot* k) { return tallmake(k->key, int32_t(knotgetb(k))); }

bool knottwos(const Knot* k) { return knotgetc(k) >= 2; }

namespace {

// One walk for both ends of a run of equal keys: on an equal key the search
// goes on to side `side` (0 left for the first knot, 1 right for the last).
Knot* treeends(Knot* node, const std::string& key, int side) {
    // Each later match lies further towards the wanted end, so the last one recorded is the
    // answer; b is ignored.
    Knot* found = nullptr;
    while (node) {
        if (key < node->key)
            node = node->kids[0];
        else if (node->key < key)
            node = node->kids[1];
        else
            found = node, node = node->kids[side];
    }
    return found;
}

}  // namespace

Knot* treefind(Knot* node, std::string key) { return treeends(node, key, 0); }

Knot* treelast(Knot* node, std::string key) { return treeends(node, key, 1); }

Knot* treemini(Knot* node) {
    while (node && node->kids[0]) node = node->kids[0];
    return node;
}

Knot* treemaxi(Knot* node) {
    while (node && node->kids[1]) node = node->kids[1];
    return node;
}

// Without a right subtree the successor is the first ancestor reached from its left side; the last
// knot answers null.
Knot* treenext(Knot* k) {
    if (k->kids[1]) return treemini(k->kids[1]);
    while (k->up && k->up->kids[1] == k) k = k->up;
    return k->up;
}

Knot* treeprev(Knot* k) {
    if (k->kids[0]) return treemaxi(k->kids[0]);
    while (k->up && k->up->kids[0] == k) k = k->up;
    return k->up;
}

void treeplug(Knot*& peak, Knot* k) {
    k->up = k->kids[0] = k->kids[1] = nullptr;
    if (!peak) {
        paint(k, true);
        peak = k;
        return;
    }
    Knot* parent = nullptr;
    int side = 0;
    for (Knot* x = peak; x; x = x->kids[side]) {
        parent = x;
        // An equal knot goes right, so it lands after the equals already there.
        side = knotless(k, x) ? 0 : 1;
    }
    treehang(peak, k, parent, side);
}

// The textbook insertion fix-up, except at the top: a red parent that is the
// root turns black and ends it, and a root made red by recolouring stays red.
void treehang(Knot*& peak, Knot* k, Knot* parent, int side) {
    k->kids[0] = k->kids[1] = nullptr;
    k->up = parent;
    paint(k, true);
    if (!parent) {
        peak = k;
        return;
    }
    // The slot must be empty, since whatever it held is overwritten.
    parent->kids[side] = k;
    Knot* x = k;
    while (isred(x->up)) {
        Knot* p = x->up;
        Knot* g = p->up;
        // A root may be red here, so a red parent can lack a grandparent. Blackening it adds one
        // black to every path alike.
        if (!g) {
            paint(p, false);
            return;
        }
        int ps = sideof(p);
        Knot* uncle = g->kids[1 - ps];
        // Moving the grandparent's black down to both its children keeps the path counts but may
        // clash with a red knot above, so the loop goes on from there.
        if (isred(uncle)) {
            paint(p, false);
            paint(uncle, false);
            paint(g, true);
            x = g;
            continue;
        }
        // x is on the inner side: this turn lifts it above p, so that both reds lie on the outer
        // side for the last turn.
        if (p->kids[1 - ps] == x) {
            treeturn(peak, p, ps);
            p = x;
        }
        paint(p, false);
        paint(g, true);
        treeturn(peak, g, 1 - ps);
        return;
    }
}

// k is a black leaf below a parent: unlinking it leaves its slot one black
// short, which the textbook deletion cases repair.
void treemend(Knot*& peak, Knot* k) {
    Knot* p = k->up;
    int side = sideof(k);
    p->kids[side] = nullptr;
    k->up = nullptr;
    while (p) {
        Knot* s = p->kids[1 - side];
        // The side that lost its black had at least one, so in a balanced tree the other side
        // can't be empty.
        SURE(s, "S");
        // Turning a red sibling up leaves p red with a black sibling, so the cases below finish in
        // this same pass.
        if (isred(s)) {
            paint(s, false);
            paint(p, true);
            treeturn(peak, p, side);
            s = p->kids[1 - side];
            SURE(s, "S");
        }
        if (!isred(s->kids[0]) && !isred(s->kids[1])) {
            paint(s, true);
            // Blackening a red p makes up for the missing black. Under a black p the whole subtree
            // is now one short, so the repair moves up; at the root all paths are equally short
            // and it ends.
            if (isred(p)) {
                paint(p, false);
                return;
            }
            Knot* x = p;
            p = x->up;
            if (p) side = sideof(x);
            continue;
        }
        // Only the near nephew is red: the turn brings a red to the far side, which the final step
        // needs.
        if (!isred(s->kids[1 - side])) {
            paint(s->kids[side], false);
            paint(s, true);
            treeturn(peak, s, 1 - side);
            s = p->kids[1 - side];
        }
        // s takes over p's place and therefore its colour, so nothing changes for the knots above.
        knotsetd(s, knotgetd(p));
        paint(p, false);
        paint(s->kids[1 - side], false);
        treeturn(peak, p, side);
        return;
    }
}

void treedrop(Knot*& peak, Knot* k) {
    SURE(treesane(peak), "treesane(peak)");
    // treehigh answers 0 for broken links, order or balance, so a damaged tree stops here before
    // it is changed. Both checks visit every knot, which makes each removal linear in the tree's
    // size.
    SURE(treedeep(peak) != 0, "treedeep(peak)");
    // The successor is the leftmost knot on the right and has no left child, so after the swap k
    // has at most one child.
    if (k->kids[0] && k->kids[1]) treeswap(peak, k, treenext(k));
    Knot* child = k->kids[0] ? k->kids[0] : k->kids[1];
    // In a balanced tree an only child is a red leaf under a black knot; painting it black
    // restores the count.
    if (child) {
        replace(peak, k, child);
        paint(child, false);
    } else if (k->up) {
        if (isred(k))
            replace(peak, k, nullptr);
        else
            treemend(peak, k);
    } else {
        peak = nullptr;
    }
    knotfree(k);
}

bool treesane(Knot* peak) { return treegood(peak); }

int64_t treedeep(Knot* peak) { return treehigh(peak); }

std::string treeshow(Knot* node) {
    std::string out;
    // A pending knot, or a closing bracket to write (knot null, close set).
    std::vector<std::pair<Knot*, char>> todo{{node, 0}};
    // A black knot with only a red left child prints as "[{00}0]".
    while (!todo.empty()) {
        auto [k, close] = todo.back();
        todo.pop_back();
        if (close) {
            out += close;
        } else if (!k) {
            out += '0';
        } else {
            bool red = isred(k);
            out += red ? '{' : '[';
            // Pushed in reverse of the printing order: left comes off first, then right, then the
            // bracket.
            todo.push_back({nullptr, red ? '}' : ']'});
            todo.push_back({k->kids[1], 0});
            todo.push_back({k->kids[0], 0});
        }
    }
    return out;
}

bool treegood(Knot* node) {
    std::vector<Knot*> todo{node};
    while (!todo.empty()) {
        Knot* k = todo.back();
        todo.pop_back();
        if (!k) continue;
        if (!linksgood(k)) return false;
        todo.push_back(k->kids[1]);
        todo.push_back(k->kids[0]);
    }
    return true;
}

// The black height, counting a missing child as 1: a lone red knot gives 1, a lone black one 2.
// The explicit stack handles children before their parent.
int64_t treehigh(Knot* node) {
    std::vector<std::pair<Knot*, bool>> todo{{node, false}};
    std::vector<int64_t> heights;
    while (!todo.empty()) {
        auto [k, visited] = todo.back();
        todo.pop_back();
        if (!k) {
            heights.push_back(1);
        } else if (!visited) {
            todo.push_back({k, true});
            todo.push_back({k->kids[1], false});
            todo.push_back({k->kids[0], false});
        } else {
            // The left subtree was finished first, so the right height is on top.
            int64_t right = heights.back();
            heights.pop_back();
            int64_t left = heights.back();
            heights.pop_back();
            // Equal knots pass on either side, because a rotation can turn a later equal into the
            // parent of an earlier one.
            bool ordered = !(k->kids[0] && knotless(k, k->kids[0])) && !(k->kids[1] && knotless(k->kids[1], k));
            bool good = linksgood(k) && ordered && left != 0 && left == right;
            // A 0 fails the test in every ancestor and so reaches the root.
            heights.push_back(good ? left + (isred(k) ? 0 : 1) : 0);
        }
    }
    return heights.back();
}

Knot** treekids(Knot* k) {
    SURE(k, "u");
    return k->kids;
}

// Lowers x to the given side and lifts its opposite child, which must exist; colours are left to
// the caller.
Knot* treeturn(Knot*& peak, Knot* x, int side) {
    Knot* s = x->kids[1 - side];
    SURE(s, "S");
    Knot* inner = s->kids[side];
    x->kids[1 - side] = inner;
    if (inner) inner->up = x;
    // Must run while x->up still names the old parent.
    replace(peak, x, s);
    s->kids[side] = x;
    x->up = s;
    return s;
}

// Keys, texts and the fields a, b and c stay in their knots, so every
// outside pointer to a knot stays valid.
void treeswap(Knot*& peak, Knot* q, Knot* r) {
    SURE(q && r, "q&&r");
    peak = treeflip(q, r, peak);
    Knot* around[] = {q->up, q->kids[0], q->kids[1], r->up, r->kids[0], r->kids[1]};
    for (int i = 0; i < 6; ++i) {
        Knot* n = around[i];
        // A neighbour of both knots, such as a shared parent, must be flipped once only; a second
        // flip would undo the first.
        bool seen = !n || n == q || n == r;
        for (int j = 0; j < i && !seen; ++j) seen = around[j] == n;
        if (seen) continue;
        n->up = treeflip(q, r, n->up);
        n->kids[0] = treeflip(q, r, n->kids[0]);
        n->kids[1] = treeflip(q, r, n->kids[1]);
    }
    std::swap(q->up, r->up);
    std::swap(q->kids, r->kids);
    // The colour belongs to the place in the tree, so it is exchanged back to keep the black
    // counts.
    uint64_t dq = knotgetd(q);
    knotsetd(q, knotgetd(r));
    knotsetd(r, dq);
    // When one knot was the other's parent, the exchanged links point at their own holder. If r
    // was q's right child, q->up is now q and must become r.
    for (Knot** link : {&q->up, &q->kids[0], &q->kids[1]})
        if (*link == q) *link = r;
    for (Knot** link : {&r->up, &r->kids[0], &r->kids[1]})
        if (*link == r) *link = q;
}

Knot* treeflip(Knot* q, Knot* r, Knot* x) { return x == q ? r : x == r ? q : x; }
