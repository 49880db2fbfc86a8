// The run log and the second log: append-only files opened, appended to and
// closed for every entry, never held open. An entry that cannot be written is
// skipped or cut short and the run goes on; a log never stops a program.
#pragma once

#include <string>

constexpr const char* runlogpath = "/tmp/kolm.log";
constexpr const char* buglogpath = "/tmp/both.bug";

// Appends one log entry, only to a regular file of the user's own with one
// link and no write permission for others, never through a symbolic link;
// the open never waits. An entry that the file-size limit would not let
// through is skipped, one whose write fails is cut short, and the run goes
// on. True when the entry was written whole.
bool pathlogs(const std::string& path, const std::string& text);
// One entry of the run log; the caller supplies the newline.
void bothblog(std::string text);
// One entry of the second log; the text must end with a newline.
void bothyell(std::string text);
