#include "load/names.h"

#include "term/check.h"
#include "text/characters.h"

namespace {

bool lowerword(const std::string& s) {
    for (unsigned char c : s)
        if (!alowsane(c)) return false;
    return true;
}

// The one-byte names shared by heads and leaves: control bytes, capitals and
// the high bytes. Digits, NUL, the blank and the brackets name nothing.
bool onebytename(unsigned char c) { return (c >= 1 && c <= 31) || (c >= 'A' && c <= 'Z') || c >= 127; }

}  // namespace

bool nudesane(std::string nude) {
    if (nude.empty()) return false;
    if (alowsane(static_cast<unsigned char>(nude[0]))) return lowerword(nude);
    if (nude.size() != 1) return false;
    unsigned char c = static_cast<unsigned char>(nude[0]);
    return onebytename(c) || citewild(c);
}

void nudeseal(std::string nude) { SURE(nudesane(std::move(nude)), "nudesane(nude)"); }

// The first byte picks the rule: foo may run on, a capital such as K must stand alone, and an
// operator needs exactly one byte between its brackets.
bool namesane(std::string name) {
    if (name.empty()) return false;
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (alowsane(c)) return lowerword(name);
    if (c == '[') return name.size() == 3 && name[2] == ']' && citewild(static_cast<unsigned char>(name[1]));
    return name.size() == 1 && onebytename(c);
}
