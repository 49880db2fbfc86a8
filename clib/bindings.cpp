#include "clib/bindings.h"

#include "builtins/table.h"
#include "numbers/integers.h"
#include "term/kinds.h"
#include "text/posts.h"

Term bindfail() { return Term("Z"); }

Term bindunit() { return Term("I"); }

Term bindaddr(const void* p) { return ntgrleaf(int64_t(reinterpret_cast<intptr_t>(p))); }

bool bindints(Term app, int n) {
    for (int k = 1; k <= n; ++k)
        if (!ntgrsane(regsargu(app, n, k))) return false;
    return true;
}

int bindcint(Term p) { return int(uint32_t(uint64_t(ntgrlong(std::move(p))))); }

size_t bindsize(Term p) { return size_t(uint64_t(ntgrlong(std::move(p)))); }

std::optional<size_t> bindroom(Term v) {
    char m = sematype(v);
    if (m == kindpost) return crclview(v).size();
    if (m == kindzits) return v.ulen();
    return std::nullopt;
}

bool bindfits(Term app, int n, int k, size_t want) {
    std::optional<size_t> room = bindroom(regsargu(app, n, k));
    return !room || want <= *room;
}
