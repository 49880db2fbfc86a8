// Program source before parsing: bracket matching.
#pragma once

#include <cstdint>
#include <string>

// The index of the bracket matching the one at init, or init itself for any
// byte that is no bracket.
int64_t posedual(std::string hero, int64_t init);
