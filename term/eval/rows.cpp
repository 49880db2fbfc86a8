/*
 * Serves one static builtin table, calling the installed filler whenever a lookup finds it empty.
 */
#include "term/eval/rows.h"

namespace {

void (*regsfill)(BuiltinTable& table) = nullptr;

}  // namespace

BuiltinTable& regstabl() {
    static BuiltinTable table;
    if (table.empty() && regsfill) regsfill(table);
    return table;
}

void regshook(void (*fill)(BuiltinTable& table)) { regsfill = fill; }
