/*
 * An offset per half maps index 7 to 37 and 8 to 90.
 */
#include "text/unlinked/colournumbers.h"

int64_t fileansi(unsigned char b) { return b < 8 ? b + 30 : b + 82; }
