#include "clib/directories.h"

#include <dirent.h>

#include <cerrno>
#include <cstdint>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"

namespace {

// A null or empty path names nothing: ENOENT, and the host (which would
// crash on a null one) is not asked.
Term dirsopendir(Term app) {
    if (!bindints(app, 1)) return opndfail();
    const char* path = static_cast<const char*>(bindpntr(app, 1, 1));
    if (!path || !*path) {
        errno = ENOENT;
        return bindaddr(nullptr);
    }
    return bindaddr(opendir(path));
}

// A null stream is no open stream (EBADF); any other address goes to the
// host as it is.
DIR* dirsopen(Term app) {
    DIR* stream = static_cast<DIR*>(bindpntr(app, 1, 1));
    if (!stream) errno = EBADF;
    return stream;
}

Term dirsreaddir(Term app) {
    if (!bindints(app, 1)) return opndfail();
    DIR* stream = dirsopen(app);
    return bindaddr(stream ? readdir(stream) : nullptr);
}

Term dirsclosedir(Term app) {
    if (!bindints(app, 1)) return opndfail();
    DIR* stream = dirsopen(app);
    return ntgrleaf(stream ? closedir(stream) : -1);
}

Term dirsdir(Term) { return ntgrleaf(layodirs); }

Term dirsdirent(Term) { return ntgrleaf(int64_t(sizeof(dirent))); }

}  // namespace

void dirsrows(BuiltinTable& table) {
    regsputs(table, "opendir", 1, dirsopendir);
    regsputs(table, "readdir", 1, dirsreaddir);
    regsputs(table, "closedir", 1, dirsclosedir);
    regsputs(table, "dir", 0, dirsdir);
    regsputs(table, "dirent", 0, dirsdirent);
}
