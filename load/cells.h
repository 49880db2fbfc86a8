// Process-wide cells and small helpers: the zero-filling helper, a writer
// to standard output and the fixed cells that the module offers. Each cell
// is created on first use and lives until the process ends.
#pragma once

#include <cstdint>
#include <string>

// Sets the first s bytes of the buffer to 0; a negative count is a fault.
void bothwipe(void* buffer, int64_t s);
void bothecho(std::string text);
std::string& bothline();
void* bothmine();
void* bothnext();
void* bothpntr();
void* bothtake();
