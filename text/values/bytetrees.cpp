#include "text/values/bytetrees.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "text/bytes/charclasses.h"
#include "text/bytes/digitbytes.h"
#include "text/bytes/nulswap.h"
#include "text/values/cards.h"
#include "text/values/posts.h"
#include "text/values/wordtrees.h"

namespace {

// The cell ((J a) b) of byte lists and cell lists.
bool jayscell(const Node* x) { return !nodegetu(x) && !nodegetu(nodeleft(x)) && nodefirst(nodeleft(nodeleft(x))) == 'J'; }

// A byte tree read without taking references: the walks below borrow every
// node from the list their caller holds.
bool jaysbyte(Node* x, Node* (&bits)[8]) {
    if (!octoleaf(x, 'J', bits)) return false;
    for (Node* b : bits)
        if (!hilosane(Term(b))) return false;
    return true;
}

// The longest key of the character-name map: a group longer than that
// names no character.
size_t cardwide() {
    static const size_t wide = [] {
        size_t m = 0;
        for (auto& entry : cardbook()) m = entry.first.size() > m ? entry.first.size() : m;
        return m;
    }();
    return wide;
}

}  // namespace

bool hilohigh(Term s) { return s.t() == 'I'; }

uint64_t hilopick(Term s, uint64_t w) { return hilohigh(std::move(s)) ? w : 0; }

bool hilosane(Term s) { return s.t() == 'H' || s.t() == 'I'; }

void hiloseal(Term s) { SURE(hilosane(std::move(s)), "hilosane(s)"); }

std::string hiloshow(int32_t v) {
    char buffer[98];
    std::snprintf(buffer, sizeof buffer, "%d", v);
    return buffer;
}

std::string jaysflip(std::string s) { return addrnuls(std::move(s)); }

bool jaysokay(Term t) {
    Node* bits[8];
    return jaysbyte(t.n, bits);
}

unsigned char jaysgets(Term t) {
    Node* bits[8];
    SURE(octoleaf(t.n, 'J', bits), "jaysokay(t)");
    return octobyte(bits, hilopick);
}

std::string jayslone(Term t) { return charcstr(jaysgets(std::move(t))); }

bool jaystest(Term t) {
    std::vector<Node*> work{t.n};
    Node* bits[8];
    while (!work.empty()) {
        Node* x = work.back();
        work.pop_back();
        if (nodegetu(x) && nodefirst(x) == 'Z') continue;
        if (!jayscell(x)) return false;
        if (jaysbyte(x, bits)) continue;
        work.push_back(noderght(x));
        work.push_back(noderght(nodeleft(x)));
    }
    return true;
}

// The bytes in list order: the left part of each cell before the right.
std::string jaysstrn(Term t) {
    std::string out;
    std::vector<Node*> work{t.n};
    Node* bits[8];
    while (!work.empty()) {
        Node* x = work.back();
        work.pop_back();
        if (nodegetu(x)) {
            SURE(nodefirst(x) == 'Z', "jaystest(t)");
        } else if (jaysbyte(x, bits)) {
            out += char(octobyte(bits, hilopick));
        } else {
            SURE(jayscell(x), "jaystest(t)");
            work.push_back(noderght(x));
            work.push_back(noderght(nodeleft(x)));
        }
    }
    return out;
}

Term jayspost(Term t) { return crclinit(jaysstrn(std::move(t))); }

// One text grows in place: for J A B the text of A loses its closing
// bracket, B's text follows, and when B's group names a character the group
// gives way to that character; then the bracket closes again. So each byte
// is written once, however long the list or deep the groups.
Term jayszits(Term t) {
    enum Step { Enter, AfterInit, AfterLast };
    struct Frame {
        Node* node;
        Step step;
        size_t mark;
    };
    std::string out;
    std::vector<Frame> work{{t.n, Enter, 0}};
    Card& card = cardbook();
    while (!work.empty()) {
        Frame& f = work.back();
        if (f.step == Enter) {
            Node* x = f.node;
            work.pop_back();
            if (nodegetu(x)) {
                if (nodefirst(x) != 'K') return Term("Z");
                out += "[]";
                continue;
            }
            if (!jayscell(x)) return Term("Z");
            work.push_back({noderght(x), AfterInit, 0});
            work.push_back({noderght(nodeleft(x)), Enter, 0});
        } else if (f.step == AfterInit) {
            out.pop_back();
            f.step = AfterLast;
            f.mark = out.size();
            work.push_back({f.node, Enter, 0});
        } else {
            size_t mark = f.mark;
            work.pop_back();
            if (out.size() - mark <= cardwide()) {
                auto named = card.find(out.substr(mark));
                if (named != card.end()) {
                    out.resize(mark);
                    out += named->second;
                }
            }
            out += ']';
        }
    }
    return Term(std::move(out));
}

namespace {

// D0 to D3, built afresh for every call.
Term adgtterm(int d) {
    if (d == 0) return Term("K");
    Term d1 = selfcthr(Term("J"), Term("K"), Term("K"));
    if (d == 1) return d1;
    if (d == 2) return selfcthr(Term("J"), Term("K"), d1);
    return selfcthr(Term("J"), d1, Term("K"));
}

constexpr int adgtcode[10] = {0, 2, 1, 2, 0, 3, 1, 3, 2, 3};

}  // namespace

Term adgtcomb(unsigned char c) {
    adgtseal(c);
    return adgtterm(adgtcode[c - '0']);
}

Term adgtcomp(unsigned char c) {
    adgtseal(c);
    return adgtterm(adgtcode[(c - '0') ^ 1]);
}
