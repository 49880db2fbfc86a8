#include "load/printers.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "term/base/stops.h"
#include "text/bytes/collation.h"
#include "text/bytes/digitbytes.h"
#include "text/bytes/nulswap.h"
#include "text/bytes/opchars.h"
#include "text/values/cards.h"

namespace {

// The longest bracketed text the value display shows; longer ones, or ones
// whose shown form grows past it, print as "()".
constexpr size_t playlimit = 999;
constexpr const char* blankform = "()";

// How a pair joins the texts L and R of its two children.
enum class Join : uint8_t {
    leaf,  // no pair: the node's own text
    glue,  // L R
    wrap,  // "(" L " " R ")"
    trim,  // L without its closing parenthesis, " ", R, ")"
};

// What the layout of a parent needs to know of a child's text, which is
// never empty: its first two bytes, its last byte and whether it is one byte.
struct Look {
    Join join;
    unsigned char head, next, last;
    bool lone;
    uint32_t text;  // a leaf's index in the texts of the walk
};

using LeafForm = std::string (*)(const Term&);

std::string leafprnt(const Term& x) {
    std::string text = x.u();
    unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (text.empty() || c == '(' || c == ' ' || c == ')' || c == ']') return blankform;
    return addrnuls(std::move(text));
}

std::string leafplay(const Term& x) {
    std::string text = x.u();
    unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (text.empty() || c == '(' || c == ' ' || c == ')' || c == ']') return blankform;
    if (c < 32 || c > 126) return blankform;
    if (c != '[') return text;
    if (text.size() > playlimit) return blankform;
    Card& card = cardbook();
    std::string shown;
    for (unsigned char b : addrnuls(std::move(text))) {
        if (b >= 32 && b <= 126) {
            shown += char(b);
        } else {
            auto name = card.find(std::string(1, char(b)));
            if (name != card.end()) shown += name->second;
        }
        if (shown.size() > playlimit) return blankform;
    }
    return shown;
}

Look leaflook(const std::string& text, uint32_t index) {
    SURE(!text.empty(), "cstrsome(u)");
    Look k{Join::leaf, static_cast<unsigned char>(text[0]), 0, static_cast<unsigned char>(text.back()),
           text.size() == 1, index};
    if (text.size() > 1) k.next = static_cast<unsigned char>(text[1]);
    return k;
}

// The layout rules of an application, first match wins.
Look pairlook(const Look& l, const Look& r) {
    bool open = l.head == '(';
    bool starts = (r.lone && bothword(r.head)) || alowsane(r.head) || adgtsane(r.head);
    if (!open && bothword(l.last) && starts)
        return Look{Join::glue, l.head, l.lone ? r.head : l.next, r.last, false, 0};
    if (!open || l.next == ')') return Look{Join::wrap, '(', l.head, ')', false, 0};
    return Look{Join::trim, '(', l.next, ')', false, 0};
}

// Lays out x in two walks with explicit stacks: the first finds the look of
// every distinct node, children before parents; the second writes the text
// from the root down, and stops once the text is longer than most bytes: it
// keeps most of them and ends with playcut.
std::string selfshow(Term x, LeafForm form, size_t most) {
    std::unordered_map<const Node*, Look> looks;
    std::vector<std::string> texts;
    std::vector<std::pair<const Node*, bool>> work{{x.n, false}};
    while (!work.empty()) {
        auto [n, ready] = work.back();
        work.pop_back();
        if (looks.count(n)) continue;
        if (nodegetu(n)) {
            SURE(texts.size() < UINT32_MAX, "texts.size()<UINT32_MAX");
            texts.push_back(form(Term(const_cast<Node*>(n))));
            looks.emplace(n, leaflook(texts.back(), uint32_t(texts.size() - 1)));
        } else if (ready) {
            looks.emplace(n, pairlook(looks.at(nodeleft(n)), looks.at(noderght(n))));
        } else {
            work.push_back({n, true});
            work.push_back({noderght(n), false});
            work.push_back({nodeleft(n), false});
        }
    }
    // Write items: a node (whose closing parenthesis may be dropped) or one
    // literal byte.
    struct Item {
        const Node* n;
        bool drop;
        char byte;
    };
    std::string out;
    std::vector<Item> todo{{x.n, false, 0}};
    while (!todo.empty()) {
        if (out.size() > most) return playclip(std::move(out), most);
        Item it = todo.back();
        todo.pop_back();
        if (!it.n) {
            out += it.byte;
            continue;
        }
        const Look& k = looks.at(it.n);
        // Only a parenthesised layout is ever asked to lose its last byte.
        SURE(!it.drop || k.join == Join::wrap || k.join == Join::trim, "l.back()==')'");
        switch (k.join) {
        case Join::leaf:
            out += texts[k.text];
            break;
        case Join::glue:
            todo.push_back({noderght(it.n), false, 0});
            todo.push_back({nodeleft(it.n), false, 0});
            break;
        case Join::wrap:
        case Join::trim:
            if (!it.drop) todo.push_back({nullptr, false, ')'});
            todo.push_back({noderght(it.n), false, 0});
            todo.push_back({nullptr, false, ' '});
            todo.push_back({nodeleft(it.n), k.join == Join::trim, 0});
            if (k.join == Join::wrap) todo.push_back({nullptr, false, '('});
            break;
        }
    }
    return playclip(std::move(out), most);
}

}  // namespace

bool bothword(unsigned char c) {
    return (c >= 1 && c <= 31) || c >= 127 || (c >= 'A' && c <= 'Z') || citewild(c);
}

std::string playclip(std::string s, size_t most) {
    if (s.size() <= most) return s;
    s.resize(most);
    return s + playcut;
}

std::string selfplay(Term x) { return selfshow(std::move(x), leafplay, playmost); }

// Source forms show code the parser built, which shares nothing, so they are
// as long as the code unless the caller bounds them.
std::string selfprnt(Term x, size_t most) { return selfshow(std::move(x), leafprnt, most); }
