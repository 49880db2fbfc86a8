/*
 * Fills the builtin table by passing it to the row function of each module in turn; no row is
 * written here directly, and a group left out of the list never reaches the table.
 */
#include "load/rows.h"

#include <initializer_list>

#include "builtins/access.h"
#include "builtins/compare.h"
#include "builtins/kindconversions.h"
#include "builtins/memorywords.h"
#include "builtins/operators.h"
#include "builtins/table.h"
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

void loadrows(BuiltinTable& table) {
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

// Only registers the filler, so a table that already holds rows stays as it is until it is cleared
// and used again.
void loadhook() { regshook(loadrows); }
