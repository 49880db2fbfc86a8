// The failure reporter: the one report of an internal fault on standard
// output. Every module calls it on a path that only a fault of this system can
// reach; it never returns, and the caller's code after it never runs.
#pragma once

#include <string>

// Writes "KOLMFAIL: ", the tag and a newline to standard output, then stops
// as a failed check of "0" does. The tag is, as a rule, the failing function.
[[noreturn]] void bothfail(std::string tag);
