/*
 * Builds left-nested applications out of selfmate, answers small questions about a term's node,
 * compares two terms by structure and renders one as text. The builders move their handles along,
 * so each argument's reference ends up in the new pair. The comparison and the rendering walk raw
 * node pointers on an explicit stack, which is sound because the by-value handles keep the roots
 * alive until return.
 */
#include "term/graph/shapes.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "term/graph/annotate.h"

Term selfctwo(Term a, Term b) { return selfmate(std::move(a), std::move(b)); }

Term selfcthr(Term a, Term b, Term c) { return selfmate(selfmate(std::move(a), std::move(b)), std::move(c)); }

Term selfcfor(Term a, Term b, Term c, Term d) {
    return selfmate(selfcthr(std::move(a), std::move(b), std::move(c)), std::move(d));
}

Term selfcfiv(Term a, Term b, Term c, Term d, Term e) {
    return selfmate(selfcfor(std::move(a), std::move(b), std::move(c), std::move(d)), std::move(e));
}

bool selfnotp(Term t) { return t.o(); }

bool selfsome(Term t) { return t.p(); }

// The count includes the reference t itself holds, so passing a copy reads one higher than moving
// the handle in.
uint64_t selfgetn(Term t) { return nodecount(t.n); }

Term selfhead(Term t) {
    nodetags(t.n);
    // The new handle takes its own reference, so the head survives the release of t.
    return Term(nodehead(t.n));
}

char selfform(Term t) { return nodeform(t.n); }

bool selftwin(Term a, Term b) {
    std::vector<std::pair<Node*, Node*>> stack{{a.n, b.n}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        // Shared subgraphs are skipped whole; equal but separate nodes are walked again on every
        // path that reaches them.
        if (x == y) continue;
        if (nodegetu(x) != nodegetu(y)) return false;
        if (nodegetu(x)) {
            Term tx(x), ty(y);
            size_t length = tx.ulen();
            if (length != ty.ulen() || std::memcmp(nodetext(x), nodetext(y), length) != 0) return false;
            continue;
        }
        stack.push_back({noderght(x), noderght(y)});
        stack.push_back({nodeleft(x), nodeleft(y)});
    }
    return true;
}

// A left-nested application prints flat inside one pair of parentheses;
// an argument that is itself an application keeps its own.
std::string selfbyte(Term t) {
    static const char* hex = "0123456789ABCDEF";
    struct Item {
        Node* node;
        bool built;
    };
    std::vector<Item> work{{t.n, false}};
    std::vector<std::string> done;
    while (!work.empty()) {
        Item w = work.back();
        work.pop_back();
        if (w.built) {
            std::string b = std::move(done.back());
            done.pop_back();
            std::string& a = done.back();
            // "()" is an empty leaf, not an application, so it gets wrapped: "41" and "42" give
            // "(41 42)", and adding "43" reopens that to "(41 42 43)".
            if (a.empty() || a[0] != '(' || a == "()") {
                a.insert(0, 1, '(');
            } else {
                a.pop_back();
            }
            a += ' ';
            a += b;
            a += ')';
        } else if (nodegetu(w.node)) {
            if (nodetext(w.node)[0] == 0) {
                done.emplace_back("()");
                continue;
            }
            std::string text = nodeword(w.node), out;
            out.reserve(text.size() * 2);
            // Unsigned, so that a byte of 0x80 or more cannot give a negative index into hex.
            for (unsigned char c : text) {
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            done.push_back(std::move(out));
        } else {
            // The left child is popped first, so its text lies below the right's in done when the
            // pair is joined.
            work.push_back({w.node, true});
            work.push_back({noderght(w.node), false});
            work.push_back({nodeleft(w.node), false});
        }
    }
    return std::move(done.back());
}
