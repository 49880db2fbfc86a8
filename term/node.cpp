#include "term/node.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "load/failure.h"

namespace {

// The words of a leaf's block before its header: the memo and the length.
constexpr size_t leafwords = 2;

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
struct FreePair {
    FreePair* next;
};
FreePair* pairfree = nullptr;
constexpr size_t pairslab = 1 << 14;

PairNode* pairtake() {
    if (!pairfree) {
        auto* slab = static_cast<PairNode*>(std::malloc(sizeof(PairNode) * pairslab));
        if (!slab) bothheap();
        for (size_t i = pairslab; i-- > 0;) {
            auto* f = reinterpret_cast<FreePair*>(&slab[i]);
            f->next = pairfree;
            pairfree = f;
        }
    }
    FreePair* f = pairfree;
    pairfree = f->next;
    return reinterpret_cast<PairNode*>(f);
}

void pairgive(PairNode* p) {
    auto* f = reinterpret_cast<FreePair*>(p);
    f->next = pairfree;
    pairfree = f;
}
#else
PairNode* pairtake() {
    auto* p = static_cast<PairNode*>(std::malloc(sizeof(PairNode)));
    if (!p) bothheap();
    return p;
}
void pairgive(PairNode* p) { std::free(p); }
#endif

Node* leafmake(const char* text, size_t size) {
    Node* x = nodeopen(size);
    char* body = nodetext(x);
    if (size) std::memcpy(body, text, size);
    char c = size ? body[0] : 0;
    if (((c >= '0' && c <= '9') || c == '[') && size < nodecachemax) nodesets(x, size);
    return x;
}

// Never destroyed: tables released at process exit still free through it.
std::vector<Node*>& freestack() {
    static auto* stack = new std::vector<Node*>;
    return *stack;
}

void releaseone(Node* x) {
    if (nodegetu(x)) std::free(reinterpret_cast<uint64_t*>(x) - leafwords);
    else pairgive(static_cast<PairNode*>(x));
}

}  // namespace

Node* nodeleaf(const char* text) { return leafmake(text, std::strlen(text)); }

Node* nodelstr(std::string text) { return leafmake(text.data(), text.size()); }

Node* nodeopen(size_t size) {
    auto* block = static_cast<uint64_t*>(std::malloc(sizeof(uint64_t) * (leafwords + 1) + size + 1));
    if (!block) bothheap();
    block[0] = 0;
    block[1] = size;
    Node* x = reinterpret_cast<Node*>(block + leafwords);
    nodetext(x)[size] = 0;
    x->head = nodeleafbit;
    return x;
}

Node* nodepair(Node* l, Node* r) {
    PairNode* p = pairtake();
    p->head = 0;
    nodeincr(l);
    nodeincr(r);
    p->l = l;
    p->r = r;
    return p;
}

Node* nodetake(Node* l, Node* r) {
    PairNode* p = pairtake();
    p->head = 1;
    p->l = l;
    p->r = r;
    return p;
}

void nodedrop(Node* x) {
    SURE(!nodegetu(x), "!nodegetu(x)");
    pairgive(static_cast<PairNode*>(x));
}

void nodefree(Node* x) {
    if (nodegetu(x)) {
        releaseone(x);
        return;
    }
    // Most pairs released hold children that live on, or a left leaf that
    // dies with them: no stack for those.
    {
        Node* l = nodeleft(x);
        Node* r = noderght(x);
        uint64_t lc = nodecount(l), rc = nodecount(r);
        if (l != r && rc > 1 && (lc > 1 || (lc == 1 && nodegetu(l)))) {
            releaseone(x);
            if (lc > 1) l->head -= 1;
            else releaseone(l);
            r->head -= 1;
            return;
        }
    }
    // The stack holds children still to be released, right child below the
    // left, so the left subtree is wholly released before the right child.
    std::vector<Node*>& stack = freestack();
    size_t base = stack.size();
    stack.push_back(x);
    while (stack.size() > base) {
        Node* y = stack.back();
        stack.pop_back();
        // A left child that dies is the next one popped, so it is released at
        // once without passing through the stack: the order stays the same.
        for (;;) {
            if (nodegetu(y)) {
                releaseone(y);
                break;
            }
            Node* l = nodeleft(y);
            Node* r = noderght(y);
            releaseone(y);
            // Only the count drops are ordered here (left, then right); the
            // subtrees are then released left first.
            SURE(nodecount(l) != 0, "u->n");
            l->head -= 1;
            bool lzero = nodecount(l) == 0;
            SURE(nodecount(r) != 0, "u->n");
            r->head -= 1;
            bool rzero = nodecount(r) == 0;
            if (rzero) stack.push_back(r);
            if (!lzero) break;
            y = l;
        }
    }
}
