// The failure reporter: the one report of an internal fault on standard
// output. Every module calls it on a path that only a fault of this system can
// reach; it never returns, and the caller's code after it never runs.
#pragma once

#include <string>

// Writes "KOLMFAIL: ", the tag and a newline to standard output, then stops
// as a failed check of "0" does. The tag is, as a rule, the failing function.
[[noreturn]] void bothfail(std::string tag);

// The end of the process when memory runs out, wherever that happens: what
// the program wrote to standard output is flushed, one line goes to standard
// error and the process exits with memorystatus (load/report.h). It
// allocates nothing and runs no destructor, so it serves as the handler of
// failed allocations.
[[noreturn]] void bothheap();
constexpr const char* memoryline = "zorv: out of memory\n";
