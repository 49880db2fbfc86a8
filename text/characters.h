// Byte-level vocabulary of program text and values: the name collation,
// decimal and hexadecimal digits, operator characters, the quiz alphabet and
// the character classes with which the parser and the printers sort bytes.
// Each `sane` test has a `seal` that stops on the test's own text; the
// converters seal first, so they never answer for a byte outside their set.
#pragma once

#include <cstdint>
#include <string>

// The name collation: after r it runs u, s, t, v, w, z, x, y.
constexpr const char* alowalfa = "_abcdefghijklmnopqrustvwzxy";
constexpr int64_t alowsize = 27;
constexpr const char* chexalfa = "0123456789ABCDEF";
// The operator characters, in their order.
constexpr const char* citealfa = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";
// Sixty-four symbols, upper case only; here the semicolon precedes the colon.
constexpr const char* quizalfa = "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY~!@#$%^&*<>-|+/=\\.`'\";:?(){}";

// Module addr: small addresses and the NUL/newline swap.
std::string addrnuls(std::string s);
bool addrsane(int32_t u);
void addrseal(int32_t u);
uint32_t addrvalu(uint32_t u);

// Module adgt: decimal digit characters. The test is inline: number texts
// are checked digit by digit on every step that takes a number apart.
inline bool adgtsane(unsigned char c) { return c >= '0' && c <= '9'; }
void adgtseal(unsigned char c);
int64_t adgtvalu(unsigned char c);

// Module alow: bytes of the name collation. alowfill of any other byte is an
// internal fault and goes to the failure reporter.
bool alowsane(unsigned char c);
int64_t alowfill(unsigned char c);
unsigned char alowfrom(int64_t u);
bool alowless(unsigned char a, unsigned char b);
bool alowmore(unsigned char a, unsigned char b);
int64_t alowvalu(unsigned char c);

// Module alfa: words over the collation, ordered by it; a proper prefix
// sorts first.
bool alfaword(const std::string& s);
bool alfaless(std::string a, std::string b);
bool alfamore(std::string a, std::string b);

// Module blow, and one-bit adder and subtractor stages.
bool blowsane(unsigned char u);
void blowseal(unsigned char u);
bool boolplus(bool& carry, bool a, bool b);
bool boolsubt(bool& borrow, bool a, bool b);

// Module chex: hexadecimal digits; chexchar writes upper case only.
int64_t chexbyte(unsigned char c);
unsigned char chexchar(int64_t u);
bool chexsane(unsigned char c);

// Module cite: the letters c to r as values 0 to 15, and the operator test.
bool citesane(unsigned char u);
void citeseal(unsigned char u);
int64_t citevalu(unsigned char u);
bool citewild(unsigned char c);

// Module ctrl: control codes named by a letter, the blank or the underscore.
bool ctrlsane(unsigned char u);
void ctrlseal(unsigned char u);
unsigned char ctrlcode(unsigned char c);
std::string ctrlcstr(unsigned char c);
std::string ctrltext(const char* text);

// Module quiz: the printable bytes other than the comma, the square
// brackets and the underscore, lower case folded, as values 0 to 63.
bool quizsane(unsigned char u);
void quizseal(unsigned char u);
int64_t quizvalu(unsigned char c);

// Ends the process at once, without a message.
[[noreturn]] void exithalt(std::string text);

// Module char: the classes of program-text bytes.
bool charbind(unsigned char c);
bool charfall(unsigned char c);
bool charlift(unsigned char c);
bool charmono(unsigned char c);
bool charspec(unsigned char c);
bool charjust(unsigned char c);
bool chardgit(unsigned char c);
bool charsane(unsigned char c);
std::string charcstr(unsigned char c);
// The decimal text of the byte read signed: 200 gives "-56".
std::string chardcml(unsigned char c);
