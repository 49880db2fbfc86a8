// Printable rendering of arbitrary bytes. Every byte has one glyph (a
// printable substitute, 33 to 126) in one of three classes, and class and
// glyph together fix the byte: 3 plain (33-126, the byte itself), 1 high
// (161-254, the byte - 128) and 2 table (127-160 and 255, 0-32). The
// terminal rendering colours each run of bytes by its run class.
#pragma once

#include <string>

constexpr unsigned char nopqhigh = 1;
constexpr unsigned char nopqtabl = 2;
constexpr unsigned char nopqself = 3;

// The glyph of a byte; never fails.
unsigned char charnopq(unsigned char c);
// The byte of a class and a glyph, the inverse of charnopq within each
// class. The blank and the newline stand for themselves in every class; a
// table glyph outside 33-126 is an internal fault.
unsigned char nopqchar(unsigned char rank, unsigned char glyph);
// A printable representative shared by neighbouring bytes.
unsigned char chardens(unsigned char c);

// Module cuss: the plain run class (newline and 32-126) and the coloured
// rendering: "\e[m" plain, "\e[32m" green (the other bytes below 160, and
// 255), "\e[31m" red (160-254). An escape is written only where the class
// changes, and a closing "\e[m" only when the text ends outside plain, so
// plain text comes back unchanged.
bool cusssane(unsigned char c);
void cussseal(unsigned char c);
std::string cussshow(std::string s);
unsigned char cussnopq(unsigned char rank, unsigned char glyph);

// Module cuts: newline or 32-127.
bool cutssane(unsigned char c);
void cutsseal(unsigned char c);
// The address as the C library's "%p" writes it.
std::string cutstext(const void* address);
