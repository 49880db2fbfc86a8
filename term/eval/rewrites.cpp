/*
 * Walks terms without recursion, to search one or to build a changed one. A rebuilding walk pushes
 * items onto a work stack; workrun pops them, hands visited nodes to the caller's lambda and
 * gathers finished nodes on a second stack. The last item pushed runs first, so a visitor pushes
 * the combining step first and the left part last. Input nodes are borrowed: the caller's handle
 * must outlive the walk.
 */
#include "term/eval/rewrites.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "term/eval/substitution.h"
#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "text/bytes/names.h"

namespace {

// The rewrites below keep owned references as raw nodes on their result
// stacks: every node on such a stack carries one reference that the stack
// owns, taken over by the pair it goes into or by the returned handle.
Node* nodeown(Node* x) {
    nodeincr(x);
    return x;
}

// A handle that takes over one owned reference.
Term termown(Node* x) { return Term(x, Term::Owned::take); }

// One step of a rebuilding walk.
enum class Step : uint8_t { visit, keep, mate, subs };
// k is the letter a subs step replaces, and 0 in the other steps. node is null for mate and subs,
// which take their operands from the done stack.
struct Work {
    Step step;
    char k;
    Node* node;
};

// The rebuilding walks share this vector, so each takes the size it finds as its base and leaves
// everything below that alone.
std::vector<Work>& workstack() {
    static std::vector<Work> stack;
    return stack;
}

std::vector<Node*>& donestack() {
    static std::vector<Node*> stack;
    return stack;
}

// Runs a rebuilding walk over the work items above base, with visit(node,
// work, done) deciding each visited node. Leaves one owned node on done.
template <class Visit>
Node* workrun(size_t base, Visit visit) {
    std::vector<Work>& work = workstack();
    std::vector<Node*>& done = donestack();
    while (work.size() > base) {
        // Copied out before it runs, because a visitor pushes onto this same vector and may move
        // its storage.
        Work w = work.back();
        work.pop_back();
        switch (w.step) {
        case Step::visit:
            visit(w.node);
            break;
        case Step::keep:
            done.push_back(nodeown(w.node));
            break;
        case Step::mate: {
            // The left part was finished first, so the right one is on top: f, a becomes (f a).
            // The new pair takes over both references.
            Node* r = done.back();
            done.pop_back();
            Node* l = done.back();
            done.back() = nodetake(l, r);
            break;
        }
        case Step::subs: {
            Term value = termown(done.back());
            done.pop_back();
            Term body = termown(done.back());
            done.pop_back();
            Term out = semasubs(std::move(body), std::move(value), w.k);
            // out drops its own reference at the end of this block, so the stack needs another.
            done.push_back(nodeown(out.n));
            break;
        }
        }
    }
    Node* out = done.back();
    done.pop_back();
    return out;
}

}  // namespace

Term selffunk(Term t) {
    std::vector<Node*> stack{t.n};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        if (nodegetu(x)) continue;
        Node* a = nodeleft(x);
        if (nodegetu(a)) {
            stack.push_back(noderght(x));
            continue;
        }
        Node* b = nodeleft(a);
        if (nodegetu(b)) {
            if (nodewhole(b, '\\')) {
                if (!namesane(nodeword(noderght(a)))) return Term(x);
                stack.push_back(noderght(x));
            } else {
                stack.push_back(noderght(x));
                stack.push_back(noderght(a));
            }
            continue;
        }
        if (nodewhole(nodeleft(b), '{')) {
            if (!namesane(nodeword(noderght(b)))) return Term(x);
            stack.push_back(noderght(x));
            stack.push_back(noderght(a));
            continue;
        }
        stack.push_back(noderght(x));
        stack.push_back(a);
    }
    return Term("");
}

// The substitutions it makes are not undone again, so redexes that they
// create stay; like semasubs it renames nothing.
Term selfundo(Term q) {
    nodetags(q.n);
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (nodevert(x)) {
            donestack().push_back(nodeown(x));
            return;
        }
        Node* l = nodeleft(x);
        Node* arg = noderght(x);
        if (nodevert(l)) {
            work.push_back({Step::mate, 0, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::keep, 0, l});
            return;
        }
        Node* m = nodeleft(l);
        if (nodevert(m)) {
            if (nodefirst(m) == '\\') {
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, arg});
                work.push_back({Step::keep, 0, l});
            } else {
                // For ((f a) b) the done stack builds f, a, (f a), then b and the whole pair.
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, arg});
                work.push_back({Step::mate, 0, nullptr});
                work.push_back({Step::visit, 0, noderght(l)});
                work.push_back({Step::keep, 0, m});
            }
            return;
        }
        char c = nodefirst(nodeleft(m));
        char binder = nodefirst(noderght(m));
        if (c == '{') {
            work.push_back({Step::subs, binder, nullptr});
            work.push_back({Step::visit, 0, noderght(l)});
            work.push_back({Step::keep, 0, arg});
        } else if (c == '\\') {
            work.push_back({Step::subs, binder, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::visit, 0, noderght(l)});
        } else {
            // Visiting l as a node of its own reaches redexes further down the spine; the pair
            // made from its result is not examined again.
            work.push_back({Step::mate, 0, nullptr});
            work.push_back({Step::visit, 0, arg});
            work.push_back({Step::visit, 0, l});
        }
    });
    return termown(out);
}

Term selfwrit(Term q, Term r, std::string name) {
    Node* value = r.n;
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (nodegetu(x)) {
            Term leaf(x);
            // The length test must come first, as memcmp reads name.size() bytes of the leaf.
            bool same = leaf.ulen() == name.size() && std::memcmp(nodetext(x), name.data(), name.size()) == 0;
            donestack().push_back(nodeown(same ? value : x));
            return;
        }
        work.push_back({Step::mate, 0, nullptr});
        work.push_back({Step::visit, 0, noderght(x)});
        work.push_back({Step::visit, 0, nodeleft(x)});
    });
    return termown(out);
}

// Tests a node before taking it apart, so the outermost match wins and nothing inside it is
// searched. Replacing (f a) by b turns (g (f a)) into (g b).
Term semaswap(Term q, Term r, Term s) {
    Node* value = r.n;
    std::vector<Work>& work = workstack();
    size_t base = work.size();
    work.push_back({Step::visit, 0, q.n});
    Node* out = workrun(base, [&](Node* x) {
        if (selftwin(Term(x), s)) {
            donestack().push_back(nodeown(value));
            return;
        }
        if (nodegetu(x)) {
            donestack().push_back(nodeown(x));
            return;
        }
        work.push_back({Step::mate, 0, nullptr});
        work.push_back({Step::visit, 0, noderght(x)});
        work.push_back({Step::visit, 0, nodeleft(x)});
    });
    return termown(out);
}

