// The decimal text of a signed 64-bit integer as the C library prints it
// with "%lld". Nothing in the interpreter calls this module, so zorv does
// not link it.
#pragma once

#include <cstdint>
#include <string>

std::string filedgts(int64_t x);
