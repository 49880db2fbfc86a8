#include "load/report.h"

#include "text/render.h"

bool notesome(const Error& e) { return e.type != noteempty; }

std::string notetext(Error e) {
    if (!notesome(e)) return "No errors.\n";
    std::string out = "Error.\n Type: " + e.type + "\n";
    if (!e.name.empty()) out += " Name: " + e.name + "\n";
    out += e.message + "\n\\/\n";
    return out;
}

std::string noteshow(Error e) { return "\033[m" + cussshow(notetext(std::move(e))); }
