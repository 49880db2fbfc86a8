// The rank of a punctuation byte: 0 for the blank and the full stop, 1 for
// the comma, 2 for the colon and 3 for the semicolon; any other byte is an
// internal fault and goes to the failure reporter. Nothing in the
// interpreter calls this module, so zorv does not link it.
#pragma once

#include <cstdint>

int64_t grssrule(unsigned char c);
