#include "term/graph/node.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "term/base/stops.h"

namespace {

// The words of a leaf's block before its header: the memo and the length.
constexpr size_t leafwords = 2;

#ifndef ZORV_PLAIN_ALLOC
// Leaves of up to seven text bytes (numbers, truth values, names) fill a
// four-word block exactly: they come from a pool of such blocks, as pairs do.
constexpr size_t leafblock = 4 * sizeof(uint64_t);
constexpr size_t leafsmall = leafblock - (leafwords + 1) * sizeof(uint64_t) - 1;
constexpr size_t leafslab = 1 << 12;
NodePool leafpool;
// The blocks carved from slabs, of both pools.
size_t poolcarved = 0;
#endif
// The nodes from the general allocator not yet released: big leaves, and in
// sanitizer builds every node.
size_t heaplive = 0;

// The block of a leaf of size text bytes from the general allocator.
uint64_t* leafheap(size_t size) {
    auto* block = static_cast<uint64_t*>(std::malloc(sizeof(uint64_t) * (leafwords + 1) + size + 1));
    if (!block) bothheap();
    ++heaplive;
    return block;
}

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
    if (!nodegetu(x)) {
        pairgive(static_cast<PairNode*>(x));
        return;
    }
    uint64_t* block = reinterpret_cast<uint64_t*>(x) - leafwords;
#ifndef ZORV_PLAIN_ALLOC
    if (nodesize(x) <= leafsmall) {
        poolgive(leafpool, block);
        return;
    }
#endif
    --heaplive;
    std::free(block);
}

}  // namespace

#ifndef ZORV_PLAIN_ALLOC
NodePool nodepairs;

void* poolslab(NodePool& pool, size_t size, size_t count) {
    auto* slab = static_cast<char*>(std::malloc(size * count));
    if (!slab) bothheap();
    poolcarved += count;
    for (size_t i = count; i-- > 1;) poolgive(pool, slab + i * size);
    return slab;
}

size_t nodelive() {
    size_t spare = 0;
    for (const NodePool* pool : {&nodepairs, &leafpool})
        for (const NodeSpare* f = pool->spare; f; f = f->next) ++spare;
    return poolcarved - spare + heaplive;
}
#else
PairNode* pairtake() {
    auto* p = static_cast<PairNode*>(std::malloc(sizeof(PairNode)));
    if (!p) bothheap();
    ++heaplive;
    return p;
}
void pairgive(PairNode* p) {
    --heaplive;
    std::free(p);
}

size_t nodelive() { return heaplive; }
#endif

Node* nodeleaf(const char* text) { return leafmake(text, std::strlen(text)); }

Node* nodelstr(std::string text) { return leafmake(text.data(), text.size()); }

Node* nodeopen(size_t size) {
#ifndef ZORV_PLAIN_ALLOC
    uint64_t* block =
        size <= leafsmall ? static_cast<uint64_t*>(pooltake(leafpool, leafblock, leafslab)) : leafheap(size);
#else
    uint64_t* block = leafheap(size);
#endif
    block[0] = 0;
    block[1] = size;
    Node* x = reinterpret_cast<Node*>(block + leafwords);
    nodetext(x)[size] = 0;
    x->head = nodeleafbit;
    return x;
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
    // Its first entries live here; deeper ones go on the shared vector, which
    // is emptied before these, so the order stays last in, first out.
    constexpr size_t nearmost = 64;
    Node* near[nearmost];
    size_t nears = 0;
    std::vector<Node*>* far = nullptr;
    size_t base = 0;
    Node* y = x;
    for (;;) {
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
            if (rzero) {
                if (nears < nearmost) {
                    near[nears++] = r;
                } else {
                    if (!far) {
                        far = &freestack();
                        base = far->size();
                    }
                    far->push_back(r);
                }
            }
            if (!lzero) break;
            y = l;
        }
        if (far && far->size() > base) {
            y = far->back();
            far->pop_back();
        } else if (nears > 0) {
            y = near[--nears];
        } else {
            return;
        }
    }
}
