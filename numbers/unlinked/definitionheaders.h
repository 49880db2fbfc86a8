// The split of a definition header into its name and what follows its
// backslash. A header is blanks, a name of "_" and "a" to "z", blanks or
// newlines and a backslash. The loader reads definitions from the parsed
// tree instead, so nothing in the interpreter calls this module and zorv
// does not link it.
#pragma once

#include <string>

// snipname gives the name and sniprest what follows the backslash; both
// give "" for any other text.
std::string snipname(std::string t);
std::string sniprest(std::string t);
bool snipsome(std::string t);
