// The four fields of a packed 64-bit word, from the low bits up: bits 0-29,
// 30-59, 60-61 and 62-63, each read as an unsigned number. Nothing in the
// interpreter calls this module, so zorv does not link it.
#pragma once

#include <cstdint>

uint64_t filegeta(uint64_t w);
uint64_t filegetb(uint64_t w);
uint64_t filegetc(uint64_t w);
uint64_t filegetd(uint64_t w);
