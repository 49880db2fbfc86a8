// Name sets: small sets of names held as terms. The empty set is the leaf
// "()"; a non-empty set is the chain (e1 (e2 (... "()"))) whose element
// leaves have strictly increasing texts in unsigned byte order (a proper
// prefix first). Sets are shared and never changed: every operation answers
// a new set or one of its arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "term/graph/term.h"

// The order of sortsuit and sortswap: true when the first text goes first.
using SortLess = bool (*)(std::string, std::string);

Term sortnone();
Term sortlone(Term x);
// The union; on equal texts the element of a is kept.
Term sortplus(Term a, Term b);
bool sortseek(Term set, Term x);
// The set with x inserted; an element already holding x's text stays.
Term sortstow(Term set, Term x);
int64_t sortspan(Term set);
Term sortskip(Term set, Term x);
std::string sortdump(Term set);

void sortsuit(std::vector<std::string>& k, SortLess less);
void sortswap(std::vector<std::string>& j, std::vector<std::string>& k, SortLess less, int64_t m, int64_t n);
bool mintless(std::string a, std::string b);
bool planflat(std::string text);
