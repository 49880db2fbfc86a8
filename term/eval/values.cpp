#include "term/eval/values.h"

#include <string_view>

#include "numbers/numbertext.h"
#include "numbers/reals.h"
#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "text/values/data.h"
#include "text/values/posts.h"

namespace {

// The combinator leaves of the unfoldings. Each is one process-wide leaf: a
// walk over the bits of a number unfolds once per bit, and a shared leaf
// costs no allocation.
const Term& valuleaf(char c) {
    static const Term k("K"), h("H"), v("V"), j("J"), x("X");
    switch (c) {
        case 'K': return k;
        case 'H': return h;
        case 'J': return j;
        case 'X': return x;
        default: SURE(c == 'V', "valuleaf"); return v;
    }
}

// "0" is (K g); any other number is the V pair of its lowest bit and the
// text of its remaining bits, and g is dropped. Each digit is read once:
// the shift tests the text as it goes.
Term valunumb(Term n, Term g) {
    std::string_view text(n.s(), n.ulen());
    if (text == "0") return selfmate(valuleaf('K'), std::move(g));
    Term rest = dgtsrlef(text);
    if (rest.ulen() == 0) return valuatom();
    return selfmate(selfmate(valuleaf('V'), valuleaf(dgtsnegv(text) ? 'K' : 'H')), std::move(rest));
}

// A data list applied to g: empty, g applied to (X J) and K; to G (any
// leaf beginning with G), the pair of its init and its last item; to any
// other g, g applied to (X J) and the list's cells.
Term valudata(Term d, Term g) {
    if (shotleaf(d)) return selfcthr(std::move(g), selfmate(valuleaf('X'), valuleaf('J')), valuleaf('K'));
    if (g.t() == 'G') return selfcthr(valuleaf('V'), shotleft(d), shotrght(d));
    Term cells = shotjays(std::move(d));
    return selfcthr(std::move(g), selfmate(valuleaf('X'), valuleaf('J')), std::move(cells));
}

// The empty byte string is Z, one byte its bit tree, and a longer one the V
// pair of its first and its last P bytes, P the largest power of two below
// its length, so the halves overlap unless the length is a power of two. g
// is dropped. A leaf whose length field is broken reads as empty.
Term valupost(Term s) {
    int64_t n = crclsize(s);
    if (n == 0) return valuatom();
    if (n == 1) return crclterm(std::move(s));
    return selfcthr(valuleaf('V'), crclleft(s), crclrght(s));
}

}  // namespace

Term valuatom() { return Term("Z"); }

// Numbers first, by the first byte, then data, byte strings and reals. A
// leaf is data by its first byte, so no leaf is annotated here.
Term valufire(Term head, Term g) {
    char c = head.t();
    if (c >= '0' && c <= '9') return valunumb(std::move(head), std::move(g));
    if (head.p() ? selfvalu(head) : c == '[') return valudata(std::move(head), std::move(g));
    if (head.p()) return valuatom();
    if (c == '(') return valupost(std::move(head));
    if (c == ' ') return selfmate(truetree(std::move(head)), std::move(g));
    return valuatom();
}
