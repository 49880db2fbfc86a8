// The checker: rewrites and checks every definition of `oath` in nine passes
// (layout text, backquotes, pattern lets, placing named binders on letters,
// reachability, the parameter limit, interning, binder names, unbound
// locals), stopping at the first error.
#pragma once

#include "load/report.h"

Error loadlint();
