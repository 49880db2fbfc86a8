// The C library's clock and calendar: the current time, a time broken into
// calendar fields in local or universal time and back, differences, date
// lines and formatted dates. Programs lay out the calendar record as nine
// 32-bit fields (timesize bytes); each call converts between that record and
// the host's struct tm, so no call reads or writes past those bytes.
#pragma once

#include <cstddef>
#include <ctime>

#include "builtins/table.h"

// The size of the calendar record that programs provide and read.
constexpr size_t timesize = 36;

void timerows(BuiltinTable& table);
