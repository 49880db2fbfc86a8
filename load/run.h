// Running a checked program: the main expression applied to the address of
// the argument vector, evaluated, and its value checked to be an integer.
#pragma once

#include <string>

#include "load/report.h"
#include "term/graph/term.h"

// With reached, the value of a Range record, which the run would let go
// once the record is made, is handed over there instead, for a check that
// compares whole runs; the run itself is the same.
Error loadmain(char** argv, Term* reached = nullptr);
Term loadrslt();
Error loadpast();
