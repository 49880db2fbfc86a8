#include "load/report.h"

#include <cstdio>

#include "text/values/bytestrings.h"
#include "text/values/render.h"

bool notesome(const Error& e) { return e.type != noteempty; }

std::string notetext(Error e) {
    if (!notesome(e)) return "No errors.\n";
    std::string out = "Error.\n Type: " + e.type + "\n";
    if (!e.name.empty()) out += " Name: " + e.name + "\n";
    out += e.message + "\n\\/\n";
    return out;
}

std::string noteshow(Error e) { return "\033[m" + cussshow(notetext(std::move(e))); }

std::string notestart(std::string path) {
    return "Error.\n Type: Start\n Name: \"" + cstrdump(std::move(path)) + "\"\nCould not read program file.\n\\/\n";
}

// The program's own output goes first: a report never overtakes what the
// program wrote to standard output before it failed.
void notesend(std::string text) {
    std::fflush(stdout);
    bothkeep();
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::string loadclip(std::string s) {
    if (s.size() <= loadcliplen) return s;
    return s.substr(0, loadcliplen - 3) + "...";
}
