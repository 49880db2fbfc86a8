#include "clib/bindings.h"

#include <cerrno>

#include "builtins/table.h"
#include "numbers/integers.h"
#include "term/graph/kinds.h"
#include "text/values/cviews.h"
#include "text/values/posts.h"


// Going through unsigned types keeps the low 32 bits and then rereads them as signed: 4294967295
// becomes -1 and 4294967296 becomes 0.
int bindcint(Term p) { return int(uint32_t(uint64_t(ntgrlong(std::move(p))))); }

size_t bindsize(Term p) { return size_t(uint64_t(ntgrlong(std::move(p)))); }

std::optional<size_t> bindroom(Term v) {
    char m = sematype(v);
    if (m == kindpost) return crclview(v).size();
    if (m == kindzits) return v.ulen();
    return std::nullopt;
}

// An unknown size passes, so for an integer address the caller's count stands; a view of 3 bytes
// accepts a want of 3 and refuses 4.
bool bindfits(Term app, int n, int k, size_t want) {
    std::optional<size_t> room = bindroom(regsargu(app, n, k));
    return !room || want <= *room;
}

namespace {

bool bindokay(const Term& a, Bindkind kind) {
    return kind == Bindkind::text ? textsane(a) : kind == Bindkind::ntgr ? bindntgr(a) : bindntrl(a);
}

// The one argument check: argument k + 1 against kindof(k), in order.
template <class KindOf>
bool bindeach(const Term& app, int n, KindOf kindof) {
    for (int k = 0; k < n; ++k)
        if (!bindokay(regsargu(app, n, k + 1), kindof(k))) return false;
    // Also the answer for n = 0, where no argument is read.
    return true;
}

}  // namespace

bool bindsane(Term app, const Bindkind* kinds, int n) {
    return bindeach(app, n, [kinds](int k) { return kinds[k]; });
}

bool bindints(Term app, int n) {
    return bindeach(app, n, [](int) { return Bindkind::ntgr; });
}

const char* bindtext(Term app, int n, int k) { return textcast(regsargu(std::move(app), n, k)); }

void* bindpntr(Term app, int n, int k) { return ntgrpntr(regsargu(std::move(app), n, k)); }

int bindcint(Term app, int n, int k) { return bindcint(regsargu(std::move(app), n, k)); }

size_t bindsize(Term app, int n, int k) { return bindsize(regsargu(std::move(app), n, k)); }

socklen_t bindslen(Term app, int n, int k) { return socklen_t(bindcint(std::move(app), n, k)); }

bool bindnull(const void* p) {
    if (p) return false;
    errno = EFAULT;
    return true;
}

bool bindnone(Term app, int n, std::initializer_list<int> args) {
    for (int k : args) {
        Term a = regsargu(app, n, k);
        if (sematype(a) == kindbits && !ntgrpntr(a)) return true;
    }
    return false;
}
