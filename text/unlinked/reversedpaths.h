// Rooted paths with their components in reverse order, and back: the images
// of "/usr/local/bin" and "bin/local/usr" are each other, and "." stands for
// itself. Nothing in the interpreter calls this module, so zorv does not
// link it.
#pragma once

#include <string>

std::string filerevs(std::string u);
std::string fileroot(std::string v);
