// Exact arithmetic on integer terms (leaves, K, bit lists) of any size. Every
// result is a new leaf holding a number text without leading zeros ("0",
// "5", "05"), the failure leaf "Z", or a truth value; only ntgrflop answers
// a term. Texts of up to 18 digits compute natively; longer ones on decimal
// limbs, read once from each operand's text and written once into the result.
#pragma once

#include "numbers/native.h"
#include "term/graph/term.h"

// Every operand passes ntgrsane (ntrlsane for ntrlover), which the builtins'
// kind tests guarantee. An operand that passes it but is no integer further
// in ("5x", ((J K) K), a list gone wrong below its first cell) gives the
// leaf "Z", and false from the comparisons, so the builtins answer "Z".
Term ntgrplus(Term a, Term b);
Term ntgrdash(Term a, Term b);
// Written straight into the leaf it allocates, whose length is not cached.
Term ntgrmult(Term a, Term b);
// Truncated toward zero; "Z" for a zero divisor ("0" or K).
Term ntgrover(Term a, Term b);
Term ntrlover(Term a, Term b);
// a - b * floor(a / b): the sign of b, a magnitude below |b|; "Z" for zero b.
Term ntgrcent(Term a, Term b);
// "0" for a negative b whatever a is, "1" for a zero b (0^0 included).
Term ntgrpowa(Term a, Term b);
bool ntgrless(Term a, Term b);
bool ntgrgteq(Term a, Term b);
// -p as a term: zero leaves come back unchanged, a negative list gives its
// rest, a non-negative list p gives ((J K) p).
Term ntgrflop(Term p);
bool ntgreven(Term p);  // the magnitude is even; zero is even

// The value of a leaf whose text is an integer of at most 18 digits as the
// operations write it ("0", "5", "05"; no leading zero otherwise): the
// builtins take two such operands natively, without reading them as terms.
// Any other leaf or term answers false.
inline bool ntgrword(const Node* x, int64_t& v) {
    if (!nodegetu(x)) return false;
    size_t size = nodesize(x);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(nodetext(x));
    if (size == 0 || size > 19) return false;
    size_t i = 0;
    bool neg = false;
    if (t[0] == '0') {
        if (size == 1) {
            v = 0;
            return true;
        }
        if (t[1] == '0') return false;
        neg = true;
        i = 1;
    }
    if (size - i > 18) return false;
    bool digits;
    uint64_t m = tensword(t + i, t + size, digits);
    v = neg ? -int64_t(m) : int64_t(m);
    return digits;
}
// The leaf of a value, written as the operations write it.
Term ntgrsmall(int64_t v);
