// Terminal-oriented texts: the split of a text into glyphs (single bytes and
// escape sequences), the three colour markers "\033r", "\033g" and "\033y"
// standing for the render classes 1, 2 and 3, the decoder of texts written
// with them, and 16-bit character cells (bits 0-7 the byte, 8-11 the
// foreground, 12-15 the background; bit 3 of a colour is its bright flag).
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

bool lowsbyte(unsigned char c);
bool mailsane(std::string u);
void mailseal(std::string u);
std::string mailhead(std::string u);
std::string mailtail(std::string u);
std::string maillast(std::string u);
std::string mailpeel(std::string u);

bool ergbsane(std::string u);
void ergbseal(std::string u);
int64_t ergbrgbe(std::string u);
// The bytes an escape-coded text describes: each printable byte under the
// current marker's class (plain at the start) becomes the byte of that class
// and glyph.
std::string ergbtext(std::string u);
bool ergbwell(std::string u);
bool rgbesane(int64_t u);
void rgbeseal(int64_t u);
std::string rgbeergb(int64_t u);
int64_t rgbenumb(int64_t u);

uint64_t runemake(unsigned char b, unsigned char k);
uint64_t runeblnk(uint64_t k);
unsigned char runeback(uint64_t cell);
unsigned char runefore(uint64_t cell);
unsigned char runeface(uint64_t cell);
bool runectrl(uint64_t cell);
bool runeshow(uint64_t cell);
bool runeveil(uint64_t cell);
bool runereds(uint64_t cell);
