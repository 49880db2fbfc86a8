// Running a checked program: the main expression applied to the address of
// the argument vector, evaluated, and its value checked to be an integer.
#pragma once

#include <string>

#include "load/report.h"
#include "term/graph/term.h"

Error loadmain(char** argv);
Term loadrslt();
Error loadpast();
