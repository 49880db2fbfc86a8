/*
 * Each getter shifts its field down to bit 0 and masks away the bits above it.
 */
#include "text/unlinked/wordfields.h"

namespace {

uint64_t bits(uint64_t w, int low, int count) { return (w >> low) & ((uint64_t(1) << count) - 1); }

}  // namespace

uint64_t filegeta(uint64_t w) { return bits(w, 0, 30); }
uint64_t filegetb(uint64_t w) { return bits(w, 30, 30); }
uint64_t filegetc(uint64_t w) { return bits(w, 60, 2); }
uint64_t filegetd(uint64_t w) { return bits(w, 62, 2); }
