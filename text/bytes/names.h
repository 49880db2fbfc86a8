// Which texts may name a definition: as written in a head (a word over the
// name collation, an operator in brackets, or one of the one-byte names) or
// as a name leaf stands (the operator bare). Annotation, the rules and the
// loader all ask these.
#pragma once

#include <string>

bool namesane(std::string name);
bool nameseal(std::string name);
// The name under which a definition head stores its body: `[+]` gives `+`.
std::string namenude(std::string name);
bool nudesane(std::string nude);
bool nudeseal(std::string nude);
