#include "clib/bindings.h"

#include "builtins/table.h"
#include "numbers/integers.h"

Term bindfail() { return Term("Z"); }

Term bindunit() { return Term("I"); }

Term bindaddr(const void* p) { return ntgrleaf(int64_t(reinterpret_cast<intptr_t>(p))); }

bool bindntgr(Term p) { return ntgrsane(p) && ntgrfull(p); }

bool bindntrl(Term p) { return ntrlsane(p) && ntrlfull(p); }

bool bindints(Term app, int n) {
    for (int k = 1; k <= n; ++k)
        if (!bindntgr(regsargu(app, n, k))) return false;
    return true;
}

int bindcint(Term p) { return int(uint32_t(uint64_t(ntgrlong(std::move(p))))); }

size_t bindsize(Term p) { return size_t(uint64_t(ntgrlong(std::move(p)))); }
