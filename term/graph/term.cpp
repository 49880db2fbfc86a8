#include "term/graph/term.h"

#include "text/bytes/digits.h"

Term Term::apply(const Term& x) const { return selfmate(*this, x); }

Term Term::apply(Term&& x) const { return selfmate(*this, std::move(x)); }

size_t Term::ulen() const { return nodeulen(n); }

// The text length of each kind of leaf, bounded by the allocation so that no
// leaf is ever read past its end, whatever a program has put in it.
size_t nodeulen(Node* n) {
    if (!nodegetu(n)) return 0;
    const char* text = nodetext(n);
    size_t size = nodesize(n);
    char c = text[0];
    if (c == ' ') return size < 9 ? size : 9;
    if (c == '[') {
        if (nodegets(n) == 0) nodesets(n, size < (uint64_t(1) << 26) ? size : 1);
        return size;
    }
    if (c == '(') {
        size_t j = 1;
        while (j < size && text[j] != ')') ++j;
        if (j >= size) return size;
        uint64_t length = 0;
        for (size_t i = 1; i < j; ++i) {
            int64_t d = facetry(static_cast<unsigned char>(text[i]));
            if (d < 0 || length > (size >> 6)) return size;
            length = length * 64 + uint64_t(d);
        }
        return length > size - j - 1 ? size : j + 1 + length;
    }
    if (c >= '0' && c <= '9') {
        if (nodegets(n) == 0) nodesets(n, size < 0x3FFFFFF ? size : 0x3FFFFFF);
        return size;
    }
    return strnlen(text, size);
}

std::string Term::u() const {
    size_t length = ulen();
    return length ? std::string(nodetext(n), length) : std::string();
}

std::string nodeword(Node* x) {
    if (!nodegetu(x)) return std::string();
    return std::string(nodetext(x), nodeulen(x));
}

Term selfleaf(const char* text) { return Term(text); }

Term selflstr(std::string text) { return Term(std::move(text)); }

// The pair takes over the references its two handles hold.

Term cordnode(std::string text) { return Term(std::move(text)); }
