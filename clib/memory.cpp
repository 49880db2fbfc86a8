#include "clib/memory.h"

#include <cstdlib>
#include <cstring>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"

namespace {

// Every argument of these builtins is an integer (a size, a byte or an
// address); free and memset, which the C shape leaves unchecked, test it
// as well (bindints), since nothing else can be converted. A count of 0
// touches no memory; any other count with a null block (the integer 0)
// reaches no C function: memchr answers "0" (not found) with errno EFAULT,
// the others, which have no failure value, "Z".

Term heapmalloc(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return bindaddr(std::malloc(bindsize(app, 1, 1)));
}

Term heaprealloc(Term app) {
    if (!bindints(app, 2)) return opndfail();
    return bindaddr(std::realloc(bindpntr(app, 2, 1), bindsize(app, 2, 2)));
}

Term heapcalloc(Term app) {
    if (!bindints(app, 2)) return opndfail();
    return bindaddr(std::calloc(bindsize(app, 2, 1), bindsize(app, 2, 2)));
}

Term heapfree(Term app) {
    if (!bindints(app, 1)) return opndfail();
    std::free(bindpntr(app, 1, 1));
    return bindunit();
}

// Zeroes the bytes one at a time, lowest address first; a negative count
// writes nothing.
Term heapbzero(Term app) {
    if (!bindints(app, 2)) return opndfail();
    auto* start = static_cast<unsigned char*>(bindpntr(app, 2, 1));
    int64_t count = ntgrlong(regsargu(app, 2, 2));
    if (count < 0 || (count > 0 && !start)) return opndfail();
    for (int64_t i = 0; i < count; ++i) start[i] = 0;
    return bindunit();
}

// A count of 0 touches no memory, so the C function, which wants real
// blocks even then, is not called: its answer is known.
Term heapmemchr(Term app) {
    if (!bindints(app, 3)) return opndfail();
    void* block = bindpntr(app, 3, 1);
    int byte = bindcint(app, 3, 2);
    size_t count = bindsize(app, 3, 3);
    if (count == 0 || bindnull(block)) return bindaddr(nullptr);
    return bindaddr(std::memchr(block, byte, count));
}

Term heapmemcmp(Term app) {
    if (!bindints(app, 3)) return opndfail();
    void* a = bindpntr(app, 3, 1);
    void* b = bindpntr(app, 3, 2);
    size_t count = bindsize(app, 3, 3);
    if (count && (!a || !b)) return opndfail();
    return ntgrleaf(count ? std::memcmp(a, b, count) : 0);
}

Term heapmemcpy(Term app) {
    if (!bindints(app, 3)) return opndfail();
    void* to = bindpntr(app, 3, 1);
    void* from = bindpntr(app, 3, 2);
    size_t count = bindsize(app, 3, 3);
    if (count && (!to || !from)) return opndfail();
    if (count) std::memcpy(to, from, count);
    return bindaddr(to);
}

Term heapmemmove(Term app) {
    if (!bindints(app, 3)) return opndfail();
    void* to = bindpntr(app, 3, 1);
    void* from = bindpntr(app, 3, 2);
    size_t count = bindsize(app, 3, 3);
    if (count && (!to || !from)) return opndfail();
    if (count) std::memmove(to, from, count);
    return bindaddr(to);
}

Term heapmemset(Term app) {
    if (!bindints(app, 3)) return opndfail();
    void* to = bindpntr(app, 3, 1);
    int byte = bindcint(app, 3, 2);
    size_t count = bindsize(app, 3, 3);
    if (count && !to) return opndfail();
    if (count) std::memset(to, byte, count);
    return bindaddr(to);
}

}  // namespace

void heaprows(BuiltinTable& table) {
    regsputs(table, "malloc", 1, heapmalloc);
    regsputs(table, "realloc", 2, heaprealloc);
    regsputs(table, "calloc", 2, heapcalloc);
    regsputs(table, "free", 1, heapfree);
    regsputs(table, "bzero", 2, heapbzero);
    regsputs(table, "memchr", 3, heapmemchr);
    regsputs(table, "memcmp", 3, heapmemcmp);
    regsputs(table, "memcpy", 3, heapmemcpy);
    regsputs(table, "memmove", 3, heapmemmove);
    regsputs(table, "memset", 3, heapmemset);
}
