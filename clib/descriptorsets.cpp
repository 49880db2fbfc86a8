#include "clib/descriptorsets.h"

#include <sys/select.h>

#include <cstdint>

#include "numbers/integers.h"

namespace {

// The body that the row fd_set reaches.
Term fdsetbytes(Term) { return ntgrleaf(int64_t(sizeof(fd_set))); }

}  // namespace

void fdserows(BuiltinTable& table) { regsputs(table, "fd_set", 0, fdsetbytes); }
