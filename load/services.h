// Small services the whole system leans on: the internal failure reporter,
// the run log and the other append-only logs, whole-file helpers, the
// character-name map's owner and the table of signal handlers. A signal's
// delivery only records it; the evaluator runs the handler between steps.
#pragma once

#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <map>
#include <string>

#include "term/term.h"

constexpr const char* runlogpath = "/tmp/kolm.log";
constexpr const char* buglogpath = "/tmp/both.bug";
constexpr int signalslots = 32;

using Card = std::map<std::string, std::string>;

struct SignalTable {
    Term* slot[signalslots] = {};
};

[[noreturn]] void bothfail(std::string tag);
void bothblog(std::string text);
void bothyell(std::string text);
void bothecho(std::string text);
Card& bothchar();
void bothwipe(void* buffer, int64_t s);
SignalTable& bothsigt();
void bothsigh(int n);
std::string& bothline();
void* bothmine();
void* bothnext();
void* bothpntr();
void* bothtake();

// Signals recorded by bothsigh and not yet handled, one bit per number.
extern volatile sig_atomic_t bothsigpend;
// Runs the handler of every recorded signal, through the given evaluator.
void bothsigdrain(Term (*evaluate)(Term));

// Reads a whole file; false when it cannot be opened or read.
bool pathread(const std::string& path, std::string& out);
std::string pathload(std::string path);
// Appends one log entry: never through a symbolic link; an entry that cannot
// be written is skipped or cut short, and the run goes on.
void pathlogs(const std::string& path, const std::string& text);
void pathmore(std::string path, std::string data);
void pathmake(std::string path, std::string data);
bool pathtrue(std::string path);
bool pathadir(std::string path);
bool pathfile(std::string path);
int pathstat(std::string path, struct stat* record);
std::string pathdirn(std::string path);
[[noreturn]] void pathtodo(std::string path);
