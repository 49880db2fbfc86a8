#include "builtins/table.h"

#include <initializer_list>

#include "builtins/access.h"
#include "builtins/compare.h"
#include "builtins/kindconversions.h"
#include "builtins/memorywords.h"
#include "builtins/operators.h"
#include "builtins/update.h"
#include "clib/addresses.h"
#include "clib/clock.h"
#include "clib/descriptorsets.h"
#include "clib/directories.h"
#include "clib/mathematics.h"
#include "clib/memory.h"
#include "clib/numberconv.h"
#include "clib/process.h"
#include "clib/sockets.h"
#include "clib/streams.h"
#include "clib/strings.h"
#include "term/stops.h"

namespace {

// Every group of rows of the system: the one place where a module's rows
// join the table. Add a module's group here when the module lands.
void regsfill(BuiltinTable& table) {
    for (BuiltinRows group : std::initializer_list<BuiltinRows>{
             comprows,
             operrows,
             elemrows,
             editrows,
             rawmrows,
             kindrows,
             procrows,
             heaprows,
             strsrows,
             strmrows,
             mathrows,
             convrows,
             timerows,
             dirsrows,
             sockrows,
             addrrows,
             fdserows,
         })
        group(table);
}

}  // namespace

BuiltinTable& regstabl() {
    static BuiltinTable table;
    if (table.empty()) regsfill(table);
    return table;
}

void regsputs(BuiltinTable& table, std::string name, int arity, BuiltinFn code) {
    SURE(arity >= 0 && arity <= regsmost, "arity>=0&&arity<=7");
    SURE(code != nullptr, "code");
    SURE(!table.count(name), "!table.count(name)");
    table[std::move(name)] = BuiltinEntry{uint8_t(arity), code};
}

void regspair(BuiltinTable& table, std::string name, BuiltinFn code, BuiltinPair pair) {
    SURE(pair != nullptr, "pair");
    std::string key = name;
    regsputs(table, std::move(name), 2, code);
    table[key].pair = pair;
}

Term regsargu(Term app, int n, int k) {
    SURE(k >= 1 && k <= n, "k>=1&&k<=n");
    for (int i = 0; i < n - k; ++i) app = app.q();
    return app.r();
}
