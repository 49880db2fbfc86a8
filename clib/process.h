// Process-level services of the C library: ending the process, a checked
// assertion, the environment, running a command, raising a signal, errno
// and sixteen of its values, and the C pseudo-random generator. Error
// numbers, RAND_MAX and the generator's sequence are this host's.
#pragma once

#include "builtins/table.h"

void procrows(BuiltinTable& table);

// Installs a handler term for a signal number (no row reaches it): the
// leaf "0" restores the default action; otherwise the number must lie in
// 0..31, the handler takes that slot of the signal table, and the signal
// is only recorded on arrival, its handler run between reduction steps.
Term procsignal(Term app);
