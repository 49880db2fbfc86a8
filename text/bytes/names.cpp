/*
 * Decides by the first byte which form a name may take, then checks the rest against that form.
 * The head form and the bare form differ only in operators: "[+]" passes namesane alone and "+"
 * passes nudesane alone.
 */
#include "text/bytes/names.h"

#include "term/base/stops.h"
#include "text/bytes/collation.h"
#include "text/bytes/opchars.h"

namespace {

bool lowerword(const std::string& s) {
    // An empty string would pass; both callers refuse it beforehand.
    for (unsigned char c : s)
        if (!alowsane(c)) return false;
    return true;
}

// The one-byte names shared by heads and leaves: control bytes, capitals and
// the high bytes. Digits, NUL, the blank and the brackets name nothing.
bool onebytename(unsigned char c) { return (c >= 1 && c <= 31) || (c >= 'A' && c <= 'Z') || c >= 127; }

}  // namespace

bool namesane(std::string name) {
    if (name.empty()) return false;
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (alowsane(c)) return lowerword(name);
    // The size is tested first, so the later indexes stay within the name.
    if (c == '[') return name.size() == 3 && name[2] == ']' && citewild(static_cast<unsigned char>(name[1]));
    return name.size() == 1 && onebytename(c);
}

bool nameseal(std::string name) {
    SURE(namesane(std::move(name)), "namesane(name)");
    return true;
}

std::string namenude(std::string name) {
    // The seal receives a copy, so name is still whole for the lines below.
    nameseal(name);
    if (name[0] == '[') return name.substr(1, 1);
    return name;
}

bool nudesane(std::string nude) {
    if (nude.empty()) return false;
    unsigned char c = static_cast<unsigned char>(nude[0]);
    if (alowsane(c)) return lowerword(nude);
    return nude.size() == 1 && (onebytename(c) || citewild(c));
}

bool nudeseal(std::string nude) {
    SURE(nudesane(std::move(nude)), "nudesane(nude)");
    return true;
}
