// Number texts: the decimal texts of number leaves, z leading "0" markers and
// then the digits of a natural v without leading zeros. As a bit string such
// a text stands for N = (2v + 1) * 2^z - 1, so every N >= 1 has exactly one
// text; as a signed number "5" is five, "05" minus five and "0" zero, and
// texts with two or more markers are dyadic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/naturals.h"
#include "term/graph/term.h"

// The shallow test: not empty, and a "0" not followed by another "0" (the
// end of the text counts as a byte that is no "0"), or a digit first.
bool dgtssane(std::string_view s);
void dgtsseal(std::string_view s);  // "dgtssane(p)"
// These assert dgtssane. dgtssign is true for the non-negative texts.
bool dgtssign(std::string_view t);
std::string dgtsflop(std::string_view t);
// The magnitude as least-significant-first digits: markers dropped, the
// rest reversed ("" for "0").
std::string dgtsdcml(std::string_view t);
// A display text r given the sign: "0" stays "0", a negative r gets its
// marker. r is not empty and, unless "0", has no leading zero.
std::string dgtsmark(bool nonneg, std::string_view r);
std::string dgtsplus(std::string_view a, std::string_view b);
Term dgtsnode(std::string_view t);
std::string dgtshalf(std::string_view t);  // toward zero
std::string dgtspowa(std::string_view a, std::string_view b);  // |a|^|b|, unsigned
std::string dgtstops();  // 2^1024 - 2^971, the largest finite double

// The bit string N of a text, and back. tensbits and dgtsbits answer "" (no
// bit string) for a text that is not dgtsfull; dgtsmake takes any byte
// string, reading only the bits up to its highest set one, and answers ""
// when no bit is set.
BigNatural tensbits(std::string_view t);
BigNatural dgtsbits(std::string_view t);
std::string dgtsmake(std::string_view b);
// (N >> 1) mod 2^64 of a text: its value modulo 2^64 when it has no marker.
// 0 for a text that is not dgtsfull.
uint64_t dgtsword(std::string_view t);

// True when the whole text is a number text: not empty, digits only. The
// shallow test below reads two bytes; callers that will read every digit of
// a text a program built ("5x") test this first.
bool dgtsfull(std::string_view t);

// The number text of a native integer ("0", "5", "05"; the most negative
// value has the magnitude 2^63).
std::string dgtsfrom(int64_t v);

// The number rule's split of a text u other than "" and "0": its lowest bit
// (bit 0 of N, set exactly when u starts with "0") and the text of N >> 1.
// dgtsrght answers "" for a text that is not dgtsfull.
bool dgtsnegv(std::string_view u);
std::string dgtsrght(std::string_view u);
// The same text as a new leaf, written in place; the empty leaf for a text
// that is not dgtsfull.
Term dgtsrlef(std::string_view u);
