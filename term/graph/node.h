// The raw term node. One 64-bit header word, then the payload:
//   bits 0-29 count n, 30-55 field s (length cache / data size / free-variable
//   mask), 56-61 arity + 52, 62 data or redex flag w, 63 leaf flag u.
// A leaf's text (with a final NUL) follows its header in the same block, and
// the text length sits in the word just before the header, so a leaf never
// depends on scanning for its length; the word before that is the
// evaluator's memo of what the leaf's text names (0 when new). Programs see
// a node from its header on, so neither word is theirs. A pair holds its
// left and right child.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "term/base/stops.h"

struct Node {
    uint64_t head;
};

struct PairNode : Node {
    Node* l;
    Node* r;
};

constexpr uint64_t nodecntmask = (uint64_t(1) << 30) - 1;
constexpr int nodesshift = 30;
constexpr uint64_t nodesmask = (uint64_t(1) << 26) - 1;
constexpr int nodeashift = 56;
constexpr uint64_t nodeleafbit = uint64_t(1) << 63;
constexpr uint64_t noderedxbit = uint64_t(1) << 62;
// The header's top byte (nodetop) without the leaf flag, and in it the flag
// w: a top byte of exactly nodewbyte is a data pair (arity field 0, flag
// set), one of 0 a node not annotated yet.
constexpr unsigned nodetopmask = 0x7F;
constexpr unsigned nodewbyte = 0x40;
// The arity field holds the arity plus nodeabias. The arity nodevarity marks
// a variable head, and both it and the floor nodeafloor stay put when an
// arity is stepped (they are no counts).
constexpr int64_t nodeabias = 52;
constexpr int64_t nodevarity = 11;
constexpr int64_t nodeafloor = 1 - nodeabias;
// Length caches of digit and bracket leaves are set at creation below this.
constexpr uint64_t nodecachemax = 0x10000;

Node* nodeleaf(const char* text);
Node* nodelstr(std::string text);

// A leaf of size text bytes for its maker to write before any handle holds
// it: count 0, no header field but the leaf flag set (no length cached),
// the text bytes unset and the final NUL in place.
Node* nodeopen(size_t size);

// Frees a node whose count has reached zero, and every child that it was
// the last holder of, with an explicit work stack (left child first).
void nodefree(Node* x);

// The nodes given out and not yet released, pairs and leaves together: what
// a check of a whole run compares before and after, so that a node leaked
// anywhere shows. The pools' part is the blocks carved from slabs less the
// lengths of their free lists, walked only here, so that taking and giving
// a block count nothing; only the general allocator's nodes are counted as
// they come and go. No pair run may be under way.
size_t nodelive();

// Pairs are fixed-size blocks carved from large slabs and recycled through a
// free list; sanitizer builds use the general allocator so that they can see
// every use after release.
#if defined(__SANITIZE_ADDRESS__)
#define ZORV_PLAIN_ALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORV_PLAIN_ALLOC 1
#endif
#endif

#ifndef ZORV_PLAIN_ALLOC
// A free list of fixed-size blocks carved from slabs of count blocks: pairs
// have one, small leaves another.
struct NodeSpare {
    NodeSpare* next;
};
struct NodePool {
    NodeSpare* spare = nullptr;
};
// A new slab of count blocks of size bytes: its first block for the caller,
// the others onto the list.
void* poolslab(NodePool& pool, size_t size, size_t count);
inline void* pooltake(NodePool& pool, size_t size, size_t count) {
    NodeSpare* f = pool.spare;
    if (!f) return poolslab(pool, size, count);
    pool.spare = f->next;
    return f;
}
inline void poolgive(NodePool& pool, void* block) {
    auto* f = static_cast<NodeSpare*>(block);
    f->next = pool.spare;
    pool.spare = f;
}
extern NodePool nodepairs;
constexpr size_t pairslab = 1 << 14;
inline PairNode* pairtake() { return static_cast<PairNode*>(pooltake(nodepairs, sizeof(PairNode), pairslab)); }
inline void pairgive(PairNode* p) { poolgive(nodepairs, p); }
// Pairs taken one after another with nothing else allocating or releasing
// meanwhile (a replay): the head of the free list stays in a register, and
// goes back to the pool at the end.
class PairRun {
public:
    PairRun() : pool(nodepairs) {}
    PairRun(const PairRun&) = delete;
    PairRun& operator=(const PairRun&) = delete;
    ~PairRun() { nodepairs = pool; }
    PairNode* take() { return static_cast<PairNode*>(pooltake(pool, sizeof(PairNode), pairslab)); }

private:
    NodePool pool;
};
#else
PairNode* pairtake();
void pairgive(PairNode* p);
struct PairRun {
    PairNode* take() { return pairtake(); }
};
#endif

inline bool nodegetu(const Node* x) { return (x->head & nodeleafbit) != 0; }
inline const char* nodetext(const Node* x) { return reinterpret_cast<const char*>(x) + sizeof(Node); }
inline char* nodetext(Node* x) { return reinterpret_cast<char*>(x) + sizeof(Node); }
#ifndef ZORV_PLAIN_ALLOC
// A leaf of at most this many bytes sits in a pool block whose last word is
// its text and its NUL alone, so that the word can be read whole.
constexpr size_t nodeshort = 7;
inline uint64_t nodeshortword(const Node* x) {
    uint64_t w;
    std::memcpy(&w, nodetext(x), sizeof w);
    return w;
}
#endif
// The exact number of text bytes of a leaf, taken from its allocation.
inline size_t nodesize(const Node* x) { return reinterpret_cast<const uint64_t*>(x)[-1]; }
// The evaluator's memo word of a leaf (see term/eval/rules.cpp).
inline uint64_t& nodememo(Node* x) { return reinterpret_cast<uint64_t*>(x)[-2]; }
// The first byte of a node's text: 0 for a pair.
inline char nodefirst(const Node* x) { return nodegetu(x) ? nodetext(x)[0] : 0; }
inline Node* nodeleft(const Node* x) { return static_cast<const PairNode*>(x)->l; }
inline Node* noderght(const Node* x) { return static_cast<const PairNode*>(x)->r; }

// The count sits in the low bits, so a count below its maximum steps up by
// adding one to the whole word; a count at its maximum would carry out of
// them, leaving them all clear, and stops there instead.
inline void nodeincr(Node* x) {
    uint64_t head = x->head + 1;
    SURE((head & nodecntmask) != 0, "u->n");
    x->head = head;
}

inline void nodedecr(Node* x) {
    uint64_t c = x->head & nodecntmask;
    SURE(c != 0, "u->n");
    x->head -= 1;
    if (c == 1) nodefree(x);
}

inline uint64_t nodecount(const Node* x) { return x->head & nodecntmask; }

// The pair of l and r with count 0, a reference added to each (the other
// ways to make a pair, and when to use each: term/graph/annotate.h).
inline Node* nodepair(Node* l, Node* r) {
    PairNode* p = pairtake();
    p->head = 0;
    nodeincr(l);
    nodeincr(r);
    p->l = l;
    p->r = r;
    return p;
}
// A pair of count 1 that takes over one reference the caller holds on each
// child: no count changes on the children.
inline Node* nodetake(Node* l, Node* r) {
    PairNode* p = pairtake();
    p->head = 1;
    p->l = l;
    p->r = r;
    return p;
}
// Releases the block of a pair whose count has reached zero and whose
// references on its children the caller has taken over.
inline void nodedrop(Node* x) {
    SURE(!nodegetu(x), "!nodegetu(x)");
    pairgive(static_cast<PairNode*>(x));
}
inline int64_t nodegetb(const Node* x) { return int64_t((x->head >> nodeashift) & 63); }
inline int64_t nodegeta(const Node* x) { return nodegetb(x) - nodeabias; }
inline uint64_t nodegets(const Node* x) { return (x->head >> nodesshift) & nodesmask; }
inline uint64_t noderaws(const Node* x) { return nodegets(x); }
inline unsigned nodetop(const Node* x) { return unsigned(x->head >> nodeashift); }

// The free-variable mask; digit and bracket leaves and data pairs keep a
// length or size in that field instead, so they answer 0.
inline uint64_t nodescop(const Node* x) {
    if (nodegetu(x)) {
        char c = nodetext(x)[0];
        if ((c >= '0' && c <= '9') || c == '[') return 0;
    } else if (nodetop(x) == nodewbyte) {
        return 0;
    }
    return nodegets(x);
}

inline bool nodework(const Node* x) {
    if ((nodetop(x) & nodetopmask) == nodewbyte) return false;
    return (x->head & noderedxbit) != 0;
}

inline void nodesetb(Node* x, uint64_t v) {
    SURE(v < 64, "s<64");
    x->head = (x->head & ~(uint64_t(63) << nodeashift)) | (v << nodeashift);
}

inline void nodeseta(Node* x, int64_t s) {
    SURE(s <= nodevarity, "s<= 11");
    SURE(s >= -nodeabias, "s>=-52");
    nodesetb(x, uint64_t(s + nodeabias));
}

inline void nodesets(Node* x, uint64_t v) {
    SURE(v < (uint64_t(1) << 26), "s<(1<<26)");
    x->head = (x->head & ~(nodesmask << nodesshift)) | (v << nodesshift);
}

inline void nodesetw(Node* x, bool b) {
    if (b) x->head |= noderedxbit;
    else x->head &= ~noderedxbit;
}

// Saturating arity steps: a variable head's arity and the floor stay put.
inline int64_t aritdecr(int64_t x) { return (x == nodevarity || x <= nodeafloor) ? x : x - 1; }
inline int64_t aritincr(int64_t x) { return (x == nodevarity || x <= nodeafloor) ? x : x + 1; }
