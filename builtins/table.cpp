#include "builtins/table.h"

namespace {

// Each builtin module adds its rows here as it lands.
void regsfill(BuiltinTable&) {}

}  // namespace

BuiltinTable& regstabl() {
    static BuiltinTable table;
    if (table.empty()) regsfill(table);
    return table;
}
