#include "term/values.h"

#include <string_view>

#include "numbers/numbertext.h"

namespace {

// "0" is (K g); any other number is the V pair of its lowest bit and the
// text of its remaining bits, and g is dropped.
Term valunumb(Term n, Term g) {
    std::string_view text(n.s(), n.ulen());
    if (!dgtsfull(text)) return valuatom();
    if (text == "0") return selfmate(Term("K"), std::move(g));
    Term bit(dgtsnegv(text) ? "K" : "H");
    return selfmate(selfmate(Term("V"), std::move(bit)), Term(dgtsrght(text)));
}

}  // namespace

Term valuatom() { return Term("Z"); }

// Data, byte strings and reals take the atom's way until their readers
// are in the tree.
Term valufire(Term head, Term g) {
    char c = head.t();
    if (c >= '0' && c <= '9') return valunumb(std::move(head), std::move(g));
    return valuatom();
}
