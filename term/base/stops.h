// How the process stops, from any layer: the check macro SURE, which stays
// on in every build and stops on an internal fault with the expression's
// text; the failure reporter; the exit when memory runs out; the halt; and
// the final flush of standard output that every run returning a status
// passes, with the cause of that stream's first failure kept for it.
// Internal faults only: values a program builds never reach a stop.
// This module uses nothing of the system; everything may use it.
#pragma once

#include <string>

// Exit statuses chosen by the entry point: after the usage report, and
// after every other error report (this host keeps only the low 8 bits of a
// status, so the reference host's 0x80000000 would read as success).
constexpr int usagestatus = 1;
constexpr int errorstatus = 2;
// When memory runs out: one line on standard error and no report.
constexpr int memorystatus = 3;

[[noreturn]] void surefail(const char* text, const char* file, int line, const char* func);

#define SURE(cond, text) ((cond) ? (void)0 : surefail(text, __FILE__, __LINE__, __func__))

// The one report of an internal fault on standard output: writes
// "KOLMFAIL: ", the tag and a newline, then stops as a failed check of "0"
// does. The tag is, as a rule, the failing function, or what went wrong.
[[noreturn]] void bothfail(std::string tag);

// The end of the process when memory runs out, wherever that happens: what
// the program wrote to standard output is flushed, one line goes to standard
// error and the process exits with memorystatus. It allocates nothing and
// runs no destructor, so it serves as the handler of failed allocations.
[[noreturn]] void bothheap();
constexpr const char* memoryline = "zorv: out of memory\n";

// Ends the process at once, without a message.
[[noreturn]] void exithalt(std::string text);

// The end of every run that returns a status: what is still buffered for
// standard output is written. When that fails, or an earlier write to it
// failed and the error indicator is still set, the program's output is lost
// in part: the line below, with ": " and the text of the cause that
// bothkeep kept (or, when it kept none, of the flush's own failure, if it
// gave one), goes to standard error and the status becomes errorstatus,
// since a run whose output is lost has not done what it was asked.
// Otherwise the status is answered unchanged.
int bothshut(int status);
constexpr const char* outputline = "zorv: cannot write standard output";

// Called after every write to or flush of a stream, and after every call
// that may clear standard output's error indicator: the first time it finds
// the indicator on, it keeps errno, the cause of the failed write that set
// it, for bothshut's line (a later flush of a failed stream often succeeds,
// or fails for another reason); it forgets the cause when it finds the
// indicator off again. It changes neither errno nor the stream.
void bothkeep();
