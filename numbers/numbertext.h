// Number texts: the decimal texts of number leaves, z leading "0" markers and
// then the digits of a natural v without leading zeros. As a bit string such
// a text stands for N = (2v + 1) * 2^z - 1, so every N >= 1 has exactly one
// text; as a signed number "5" is five, "05" minus five and "0" zero, and
// texts with two or more markers are dyadic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True when the whole text is a number text: not empty, digits only. The
// shallow test below reads two bytes; callers that will read every digit of
// a text a program built ("5x") test this first.
bool dgtsfull(std::string_view t);

// The number rule's split of a text u other than "" and "0": its lowest bit
// (bit 0 of N, set exactly when u starts with "0") and the text of N >> 1.
// dgtsrght answers "" for a text that is not dgtsfull.
bool dgtsnegv(std::string_view u);
std::string dgtsrght(std::string_view u);
