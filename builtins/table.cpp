#include "builtins/table.h"

#include "term/base/stops.h"

void regsputs(BuiltinTable& table, std::string name, int arity, BuiltinFn code) {
    // Checked before the cast to uint8_t below, which would turn 256 into 0.
    SURE(arity >= 0 && arity <= regsmost, "arity>=0&&arity<=7");
    SURE(code != nullptr, "code");
    SURE(!table.count(name), "!table.count(name)");
    // The entry names no shortcut, so pair stays null until regspair sets it.
    table[std::move(name)] = BuiltinEntry{uint8_t(arity), code};
}

void regspair(BuiltinTable& table, std::string name, BuiltinFn code, BuiltinPair pair) {
    SURE(pair != nullptr, "pair");
    // Copied first, because name is moved from in the next call and the row must be found again
    // afterwards.
    std::string key = name;
    regsputs(table, std::move(name), 2, code);
    table[key].pair = pair;
}

Term regsargu(Term app, int n, int k) {
    SURE(k >= 1 && k <= n, "k>=1&&k<=n");
    // For n = 3 and k = 1, two left steps turn (((f a) b) c) into (f a), whose right child is a.
    for (int i = 0; i < n - k; ++i) app = app.q();
    return app.r();
}
