// Building and rewriting terms: the left-nested application builders, shape
// queries, the binder-form letter, the binder-name check, structural
// equality, substitution of a closed value for a variable and the other
// rewrites. Every walk keeps its own work stack, so no term is deep enough
// to reach the native stack; substitution shares every subterm it leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "term/annotate.h"
#include "term/term.h"

Term selfctwo(Term a, Term b);
Term selfcthr(Term a, Term b, Term c);
Term selfcfor(Term a, Term b, Term c, Term d);
Term selfcfiv(Term a, Term b, Term c, Term d, Term e);

bool selfnotp(Term t);
bool selfsome(Term t);
uint64_t selfgetn(Term t);
Term selfhead(Term t);

// Binder forms: 'u' lambda ((\ x) B), 'i' let ((({ x) Y) B), 'o' other.
constexpr char formlamb = 'u';
constexpr char formlets = 'i';
constexpr char formelse = 'o';
char selfform(Term t);
// The same on a raw node; the step loop and substitution ask it at every pair.
inline char nodeform(const Node* x) {
    if (nodegetu(x)) return formelse;
    Node* a = nodeleft(x);
    if (nodegetu(a)) return formelse;
    Node* b = nodeleft(a);
    if (nodewhole(b, '\\')) return formlamb;
    if (nodegetu(b)) return formelse;
    return nodewhole(nodeleft(b), '{') ? formlets : formelse;
}

// The first lambda or let whose binder is no valid name, the outer before
// the inner and the function part before the argument; a new empty leaf
// when there is none.
Term selffunk(Term t);
bool selftwin(Term a, Term b);

// q with the closed term r in place of every free occurrence of the letter
// k. Subterms where k is not free come back as the very same nodes.
Term semasubs(Term q, Term r, char k);
// q with several closed terms in place at once: values[i] for the letter
// 'a' + i, for each bit i of keys. It gives what substituting them one after
// another gives, provided no value changes what annotation or the binder
// forms read of the pairs above it (semasafe).
Term semamany(Term q, Node* const* values, uint64_t keys);
// The steps of semamany's walk over q for keys, recorded once: replayed with
// values, they give what semamany gives for them (and what semasubs gives
// for a single key), since the walk decides from q alone. The plan holds q's
// nodes as they are; it is good while q is held unchanged.
constexpr uintptr_t planvalue = 1;
constexpr uintptr_t planmate = 2;
struct SemaPlan {
    std::vector<uintptr_t> steps;
    // The header (with its count of 1) of each pair the steps build, learned
    // on a replay whose values all had a kind (semakind), and those kinds by
    // letter; a later replay with values of the same kinds writes them as
    // they are.
    std::vector<uint64_t> heads;
    // The steps again once the headers are known, a pair whose right part is
    // a node kept or a value taking it in the same step.
    std::vector<uintptr_t> fused;
    // The fused steps once more with the pairs of the result's spine that
    // the step loop takes apart as soon as it meets them (those of arity
    // below zero, from the top down) left unmade, their number, and the
    // headers of the pairs still made. split is 0 when there is none.
    std::vector<uintptr_t> cuts;
    std::vector<uint64_t> cutheads;
    size_t split = 0;
    // When the innermost left part of that spine is (f a) b, f a leaf kept
    // and a and b nodes kept or values, made by the first three steps: f.
    Node* headop = nullptr;
    uint64_t keys = 0;  // the letters substituted
    uint64_t kinds[26] = {};
};
void semaplan(Node* q, uint64_t keys, SemaPlan& plan);
Term semaplay(SemaPlan& plan, Node* const* values);
// The replay for the step loop, when the headers are known for these
// values, the result has a spine to take apart and its innermost left part
// is (headop a b), fire being given: the spine's pairs are not made. parts
// is then the innermost left part, followed by the right parts of those
// pairs, the outermost last, each with a reference for the caller; the
// answer is how many right parts there are. fire(a, b) is asked first, and
// its answer, if any, stands in the innermost part's place unmade: the
// caller gives fire only for a head whose application to two values fires
// at once to that answer. Answers semanone (parts unused) when it does not
// apply: semaplay then.
constexpr size_t semanone = size_t(-1);
size_t semacuts(SemaPlan& plan, Node* const* values, Node* (*fire)(Node*, Node*), Node**& parts);
// A value that no substitution above it reads as part of a lambda or let
// form: no leaf on its left edge within the reach of those forms' tests
// begins with their letters.
inline bool semasafe(const Node* v) {
    for (int depth = 0; depth < 3; ++depth) {
        if (nodegetu(v)) {
            char c = nodetext(v)[0];
            return c != '{' && (c != '\\' || depth == 2);
        }
        v = nodeleft(v);
    }
    return true;
}
// All that the annotation of the pairs a substitution builds reads of a
// value put in, as one word: its header without the count, and for a leaf
// whether it is a number (whose field, its length, is read as nothing) or a
// list (whose field is its data size). 0 for a value not annotated yet, or
// one whose letters those pairs' tests would look at (one not semasafe).
inline uint64_t semakind(const Node* v) {
    if (!nodetagd(v) || !semasafe(v)) return 0;
    uint64_t kind = v->head & ~nodecntmask;
    if (nodegetu(v)) {
        char c = nodetext(v)[0];
        if (c >= '0' && c <= '9') return (kind & ~(nodesmask << nodesshift)) | 1;
        if (c == '[') return kind | 1;
    }
    return kind;
}
Term selfundo(Term q);
Term selfwrit(Term q, Term r, std::string name);
Term semaswap(Term q, Term r, Term s);
std::string selfbyte(Term t);
