// The error record that loading, checking and running fill, and the report
// texts the entry point writes: the usage and start reports (plain) and the
// report of a record (rendered). A record whose type is "Empty" holds no
// error; the first error of a phase ends that phase. The position never
// shows in a report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "term/base/stops.h"

constexpr const char* noteempty = "Empty";
constexpr const char* usagetext = "Error.\n Type: Usage\nUsage: zorv file arg0 arg1 arg2 ...\n\\/\n";


struct Error {
    std::string name;
    int64_t position = -1;
    std::string type = noteempty;
    std::string message;
};

// A key of a byte string and a number, ordered by the string (bytes
// unsigned) and then by the number.
struct Tier {
    std::string text;
    int32_t rank = 0;
    bool operator==(const Tier& x) const { return text == x.text && rank == x.rank; }
    bool operator<(const Tier& x) const { return text < x.text || (text == x.text && rank < x.rank); }
    bool operator>(const Tier& x) const { return text > x.text || (text == x.text && rank > x.rank); }
};

// A printed value or a name cut to at most loadcliplen bytes for the Name
// line of a report: its first bytes and "...".
constexpr size_t loadcliplen = 56;
std::string loadclip(std::string s);

// True when the record holds an error.
bool notesome(const Error& e);
std::string notetext(Error e);
// The report as it is written to the terminal: the default-colour escape,
// then the report text rendered, every byte outside newline and 32-126
// shown as a coloured printable substitute.
std::string noteshow(Error e);
// The report on a program file that cannot be read, the path escaped so
// that every byte of it shows.
std::string notestart(std::string path);
// Writes a report to standard error, every byte of it, after what the
// program has written to standard output.
void notesend(std::string text);
