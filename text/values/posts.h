// Byte-string values (`post`): a leaf "(" + length + ")" + bytes, the length
// written in the 64-symbol digit alphabet, most significant symbol first and
// nothing for 0; leading commas are accepted. The bytes are read by the length
// field within the leaf's allocation, never as a C string, so NULs are data.
// A leaf that begins with "(" but whose field is broken (no ")", a byte
// outside the alphabet, more bytes claimed than the leaf holds) is malformed:
// every reader answers it as the empty byte string and `crclfine` is false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "term/graph/term.h"

Term crclinit(std::string s);
// A leaf whose first byte is "(": the kind test. A pair reads as byte 0.
bool crclsane(Term p);
void crclseal(Term p);  // "crclsane(p)"
// crclsane and a length field that reads: the test a builtin makes before it
// trusts the bytes, answering "Z" when it fails.
bool crclfine(Term p);

// The index of ")" in the leaf text; for a leaf without one, the last index,
// so that crclpast is the end of the text and no byte follows.
int64_t crclopen(Term p);
int64_t crclpast(Term p);
int64_t crclsize(Term p);
std::string crclcstr(Term p);
// The bytes in place, valid while p's node lives.
std::string_view crclview(const Term& p);
bool crclknil(Term p);
bool crcllone(Term p);
// -n <= l < n, a negative l counting from the end ("l<n", "l>=0").
unsigned char crcllook(int64_t l, Term p);
// Unsigned byte order, a proper prefix first.
bool crclless(Term a, Term b);
bool crclgteq(Term a, Term b);
// The first and the last P bytes, P the largest power of two below n >= 2.
Term crclleft(Term p);
Term crclrght(Term p);
// The one-byte tree V (J (J b0 b1) (J b2 b3)) (J (J b4 b5) (J b6 b7)), bit b0
// the least significant, each bit a fresh leaf I (1) or H (0).
Term crclterm(Term p);
// The bracketed text of the bytes: newline "[p]", "[" "[q]", "]" "[r]", every
// other byte (NUL included) as itself.
Term crclshow(Term p);
// The bit string 2^z * (2 s0 + 1), z the trailing NULs and s0 the rest read
// as a natural, low byte first; and its number leaf.
std::string crclbits(Term p);
Term crclpnum(Term p);

// The byte string of N = (2v + 1) * 2^z: the bytes of v, low first and
// without zero bytes at the top, then z NULs, as a byte-string leaf; "Z"
// when the list cannot be read.
Term ordschar(Term p);
