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

// The end of every run that returns a status: what is still buffered for
// standard output is written. When that fails, or an earlier write to it
// failed and the error indicator is still set, the program's output is lost
// in part: the line below (with the cause, when the flush gave one) goes to
// standard error and the status becomes errorstatus, since a run whose
// output is lost has not done what it was asked. Otherwise the status is
// answered unchanged.
int bothshut(int status);
constexpr const char* outputline = "zorv: cannot write standard output";
