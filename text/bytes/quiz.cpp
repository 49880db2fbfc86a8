/*
 * Tests a byte, then finds its value by position in the alphabet.
 */
#include "text/bytes/quiz.h"

#include <cstring>

#include "term/base/stops.h"

bool quizsane(unsigned char u) {
    signed char s = static_cast<signed char>(u);
    // Read signed, bytes from 128 up are negative and fail.
    return s >= 33 && s <= 126 && u != ',' && u != '[' && u != ']' && u != '_';
}

void quizseal(unsigned char u) { SURE(quizsane(u), "quizsane(u)"); }

int64_t quizvalu(unsigned char c) {
    quizseal(c);
    // The alphabet has no lower case: b becomes B, value 11.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    return std::strchr(quizalfa, c) - quizalfa;
}
