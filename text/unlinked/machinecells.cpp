#include "text/unlinked/machinecells.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "term/base/stops.h"
#include "text/bytes/names.h"

namespace {

Call* cellof(Tree u) { return reinterpret_cast<Call*>(u); }

Tree newcell(Tree left, Tree right) {
    Call* c = new Call;
    c->left = left;
    c->right = right;
    return reinterpret_cast<Tree>(c);
}

void dropcell(Tree u) { delete cellof(u); }

Tree duplicate(const char* u) {
    Tree t = strdup(u);
    SURE(t, "strdup");
    return t;
}

bool isleaf(Tree u, const char* text) { return cellsane(u) && std::strcmp(u, text) == 0; }

// The right subtrees a and b of the shape ((J a) b).
std::pair<Tree, Tree> consparts(Tree u) { return {cellof(cellof(u)->left)->right, cellof(u)->right}; }

// K 0, J K K 1, J K (J K K) 2, J (J K K) K 3; -1 for any other tree.
int pairrank(Tree u) {
    if (isleaf(u, "K")) return 0;
    if (coltunit(u)) return 1;
    if (colttwin(u)) return 2;
    if (coltnest(u)) return 3;
    return -1;
}

}  // namespace

bool callsane(Tree u) { return u && u[0] == 0; }

void callseal(Tree u) { SURE(callsane(u), "callsane(u)"); }

Tree calljoin(Tree left, Tree right) { return newcell(left, right); }

Tree callleft(Tree u) {
    callseal(u);
    return cellof(u)->left;
}

Tree callrght(Tree u) {
    callseal(u);
    return cellof(u)->right;
}

Tree callcopy(Tree u) {
    callseal(u);
    return newcell(coldcopy(cellof(u)->left), coldcopy(cellof(u)->right));
}

void callfree(Tree u) {
    callseal(u);
    coldfree(cellof(u)->left);
    coldfree(cellof(u)->right);
    dropcell(u);
}

bool cellsane(Tree u) { return u && u[0] != 0; }

void cellseal(Tree u) { SURE(cellsane(u), "cellsane(u)"); }

Tree cellmake(const char* u) {
    SURE(u[0], "u[0]");
    return duplicate(u);
}

Tree cellmake(std::string u) {
    for (size_t i = u.size(); i-- > 0;) SURE(u[i], "u[i]");
    SURE(!u.empty(), "u[0]");
    return duplicate(u.c_str());
}

Tree celldupe(Tree u) {
    cellseal(u);
    return duplicate(u);
}

void cellfree(Tree u) {
    cellseal(u);
    std::free(u);
}

std::string cellcstr(Tree u) {
    cellseal(u);
    return u;
}

int64_t cellsize(Tree u) {
    cellseal(u);
    return int64_t(std::strlen(u));
}

std::string cellnuls(const char* u) {
    std::string out = u;
    for (char& c : out)
        if (c == '\n') c = 0;
    return out;
}

bool coldsane(Tree) { return true; }

void coldseal(Tree u) { SURE(coldsane(u), "coldsane(u)"); }

Tree coldjoin(Tree left, Tree right) { return calljoin(left, right); }

Tree coldlink(Tree left, Tree right) { return calljoin(left, right); }

Tree coldleaf(const char* u) {
    if (!u) return nullptr;
    SURE(u[0], "u[0]");
    return duplicate(u);
}

Tree coldleft(Tree u) { return callleft(u); }

Tree coldrght(Tree u) { return callrght(u); }

// Each pending entry copies one source subtree into its slot, left before
// right.
Tree coldcopy(Tree u) {
    Tree root = nullptr;
    std::vector<std::pair<Tree, Tree*>> todo{{u, &root}};
    while (!todo.empty()) {
        auto [from, slot] = todo.back();
        todo.pop_back();
        if (!from) {
            *slot = nullptr;
        } else if (cellsane(from)) {
            *slot = duplicate(from);
        } else {
            *slot = newcell(nullptr, nullptr);
            todo.push_back({cellof(from)->right, &cellof(*slot)->right});
            todo.push_back({cellof(from)->left, &cellof(*slot)->left});
        }
    }
    return root;
}

void coldfree(Tree u) {
    std::vector<Tree> todo{u};
    while (!todo.empty()) {
        Tree t = todo.back();
        todo.pop_back();
        if (!t) continue;
        if (cellsane(t)) {
            std::free(t);
            continue;
        }
        todo.push_back(cellof(t)->right);
        todo.push_back(cellof(t)->left);
        dropcell(t);
    }
}

// A cell prints as its left spine's leaf after "(" (a leaf that already
// begins with "(" loses its last byte instead), then " " and each argument
// up the spine, then ")": the rule that wraps a left text not beginning with
// "(" and replaces its last byte, applied along the spine.
std::string coldlisp(Tree u) {
    std::string out;
    // A subtree to print, or (tree null, text set) a text to write.
    std::vector<std::pair<Tree, const char*>> todo{{u, nullptr}};
    while (!todo.empty()) {
        auto [t, text] = todo.back();
        todo.pop_back();
        if (text) {
            out += text;
            continue;
        }
        if (cellsane(t)) {
            out += t;
            continue;
        }
        callseal(t);
        todo.push_back({nullptr, ")"});
        Tree x = t;
        for (; callsane(x); x = cellof(x)->left) {
            todo.push_back({cellof(x)->right, nullptr});
            todo.push_back({nullptr, " "});
        }
        if (!cellsane(x)) callseal(x);
        if (x[0] == '(')
            out.append(x, std::strlen(x) - 1);
        else
            (out += '(') += x;
    }
    return out;
}

int64_t coltarit(Tree) { bothfail("coltarit"); }

Tree coltjoin(Tree, Tree) { bothfail("coltjoin"); }

std::string coltlisp(Tree) { bothfail("coltlisp"); }

Tree coltlink(Tree left, Tree right) { return coltjoin(left, right); }

Tree coltleaf(const char* u) {
    SURE(u[0], "u[0]");
    return duplicate(u);
}

Tree coltleaf(std::string u) { return cellmake(std::move(u)); }

Tree coltcopy(Tree u) { return coldcopy(u); }

void coltfree(Tree u) { coldfree(u); }

Tree coltleft(Tree u) { return callleft(u); }

Tree coltrght(Tree u) { return callrght(u); }

Tree coltsetl(Tree o, Tree t) {
    cellof(o)->left = t;
    return o;
}

Tree coltsetr(Tree o, Tree t) {
    cellof(o)->right = t;
    return o;
}

void coltdrop(Tree o) {
    SURE(o[0] == 0, "o->p==0");
    dropcell(o);
}

bool coltkstr(const char* u) { return std::strcmp(u, "K") == 0; }

// A null tree is no leaf "K".
bool coltnill(Tree u) { return u && coltkstr(u); }

bool coltcons(Tree u) { return callsane(u) && callsane(cellof(u)->left) && isleaf(cellof(cellof(u)->left)->left, "J"); }

bool coltunit(Tree u) {
    if (!coltcons(u)) return false;
    auto [a, b] = consparts(u);
    return coltnill(a) && coltnill(b);
}

bool colttwin(Tree u) {
    if (!coltcons(u)) return false;
    auto [a, b] = consparts(u);
    return coltnill(a) && coltunit(b);
}

bool coltnest(Tree u) {
    if (!coltcons(u)) return false;
    auto [a, b] = consparts(u);
    return coltunit(a) && coltnill(b);
}

// Two different shapes of which the larger is J K (J K K) or J (J K K) K.
bool coltpair(Tree u) {
    if (!coltcons(u)) return false;
    auto [a, b] = consparts(u);
    int ra = pairrank(a), rb = pairrank(b);
    return ra >= 0 && rb >= 0 && ra != rb && std::max(ra, rb) >= 2;
}

char coltkind(Tree u) {
    if (!callsane(u)) return 'o';
    Tree t1 = cellof(u)->left;
    if (!callsane(t1)) return 'o';
    Tree t2 = cellof(t1)->left;
    if (!t2) return 'o';
    if (cellsane(t2)) return t2[0] == '\\' ? 'u' : 'o';
    Tree t3 = cellof(t2)->left;
    return t3 && t3[0] == '{' ? 'i' : 'o';
}

namespace {

// A binder's name differs from the name unless it is a leaf of that text; a
// cell or a missing binder always differs.
bool differs(Tree binder, const std::string& name) { return !cellsane(binder) || name != binder; }

}  // namespace

// Each pending entry is a slot holding a subtree still to rewrite, so the
// walk needs no native recursion; a slot gets its new subtree in place.
Tree coltsubs(Tree t, Tree value, std::string name) {
    nudeseal(name);
    Tree root = t;
    std::vector<Tree*> todo{&root};
    while (!todo.empty()) {
        Tree* slot = todo.back();
        todo.pop_back();
        Tree x = *slot;
        switch (coltkind(x)) {
            case 'u':
                if (differs(cellof(cellof(x)->left)->right, name)) todo.push_back(&cellof(x)->right);
                continue;
            case 'i': {
                Tree t1 = cellof(x)->left;
                if (differs(cellof(cellof(t1)->left)->right, name)) todo.push_back(&cellof(x)->right);
                todo.push_back(&cellof(t1)->right);
                continue;
            }
            default: break;
        }
        if (cellsane(x)) {
            if (name == x) {
                coltfree(x);
                *slot = coltcopy(value);
            }
            continue;
        }
        callseal(x);
        todo.push_back(&cellof(x)->right);
        todo.push_back(&cellof(x)->left);
    }
    return root;
}
