// The quiz alphabet: sixty-four symbols, upper case only (here the
// semicolon precedes the colon); its test takes the printable bytes other
// than the comma, the square brackets and the underscore, lower case folded,
// as the values 0 to 63.
#pragma once

#include <cstdint>

constexpr const char* quizalfa = "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY~!@#$%^&*<>-|+/=\\.`'\";:?(){}";

bool quizsane(unsigned char u);
void quizseal(unsigned char u);
int64_t quizvalu(unsigned char c);
