// Integers and naturals as terms: a number leaf with at most one "0" marker
// ("0", "5", "05"), the zero leaf K, or a bit list of cells ((J b) rest), b
// the leaf K (1) or H (0), lowest bit first, ending in K or a number leaf.
// Atoms are told by their first byte. The shape tests look at the first
// cell only; the full tests walk the whole term.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/bitstrings.h"
#include "numbers/decimal.h"
#include "term/graph/term.h"

// The shallow shape tests every builtin applies first. They never fail.
bool ntgrsane(Term p);
bool ntrlsane(Term p);
void ntgrseal(Term p);  // "ntgrsane(p)"
void ntrlseal(Term p);  // "ntrlsane(p)"
// True when the whole term is an integer (a natural): every cell well
// formed, a tail that is K or a number text, every leaf byte a digit, and a
// number text with at most one marker. A program can build terms that pass
// the shallow test and not this one ("5x", ((J K) K), a cell gone wrong
// deeper down); a builtin that reads digits or bits answers "Z" for them.
bool ntgrfull(Term p);
bool ntrlfull(Term p);

bool ntgrsign(Term p);  // not negative
bool ntgrnill(Term p);  // the zero leaves: K or "0"
bool ntrlnill(Term p);
Term ntgrnorm(Term p);  // the magnitude as a term
// The bit string N and the number text; both assert "ntgrsane(p)". A term
// that fails ntgrfull reads as "" (no bit string); its text is then "" for
// a list and the leaf's own text for a leaf.
BitString ntgrbits(Term p);
// The same reading with no shape test, for bit lists of every kind: cells
// ((J b) rest) over K or a number leaf; "" where a cell or the end goes wrong.
BitString listbits(Term p);
std::string ntgrdgts(Term p);
std::string ntrldgts(Term p);
DecimalDigits ntgrdcml(Term p);  // the magnitude, least significant first

// Native readings modulo 2^64; they test nothing and wrap, never saturate.
// A term whose bits cannot be read (no integer past its first cell) reads
// as 0.
uint64_t ntrlword(Term p);
int64_t ntgrword(Term p);
int64_t ntgrlong(Term p);
int64_t ntgrconv(Term p);
void* ntgrpntr(Term p);
uint64_t ntrllong(Term p);
void* ntrlpntr(Term p);

// New integer leaves: ntgrleaf of any signed value, ntrlleaf of any
// unsigned one (its unsigned decimal digits).
Term ntgrleaf(int64_t x);
Term ntrlleaf(uint64_t x);
