// The C library's conversions from text to numbers (atof, atoi, atol,
// strtod, strtol, strtoul), its character classes and case mapping in the
// "C" locale, and the system's own isascii and toascii. Texts are C-string
// views; character codes are C ints. Only the codes -1 (EOF) to 255 reach
// the C classifiers: any other code has no class and maps to itself.
#pragma once

#include "builtins/table.h"

void convrows(BuiltinTable& table);
