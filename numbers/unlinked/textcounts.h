// The text-and-count record: a text and a signed 32-bit number, in that
// order. The ordered multiset hands its knots out as such records; nothing
// in the interpreter calls this module, so zorv does not link it.
#pragma once

#include <cstdint>
#include <string>

struct Tall {
    std::string text;
    int32_t number;
};
Tall tallmake(std::string text, int32_t number);
// False for every record: what it should accept is open.
bool tallsane(const Tall& t);
