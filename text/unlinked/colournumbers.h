// The terminal colour numbers of the sixteen colour indexes: 30-37 for the
// colours 0-7 and 90-97 for 8-15. Nothing in the interpreter calls this
// module, so zorv does not link it.
#pragma once

#include <cstdint>

int64_t fileansi(unsigned char b);
