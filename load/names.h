// Names of program text: the test of a name as a leaf holds it and the test
// of a name as written in source (a definition head or a binder).
#pragma once

#include <string>

bool nudesane(std::string nude);
void nudeseal(std::string nude);
bool namesane(std::string name);
