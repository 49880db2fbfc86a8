/*
 * Wraps process-level C calls as builtins that check their argument terms, convert them, make the
 * call and turn the result into a leaf. A bad argument ends in opndfail before any C function
 * runs. Signal handling is split: a handler term goes into the table shared with the signals
 * module, and the step loop evaluates it later.
 */
#include "clib/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "clib/signals.h"
#include "numbers/integers.h"
#include "term/base/stops.h"
#include "term/graph/booleans.h"
#include "text/values/cviews.h"

namespace {

using enum Bindkind;

template <int V>
Term procvalu(Term) {
    return ntgrleaf(V);
}

// Does not return, so no answer is built; unlike procexit it does not go through bothshut first.
Term procabort(Term) { std::abort(); }

Term procassert(Term app) {
    Term a = regsargu(app, 1, 1);
    if (!coolsane(a)) return opndfail();
    SURE(coolbool(a), "coolbool(a)");
    return bindunit();
}

// The C library's exit: standard output is flushed and the process ends
// with the status's low 32 bits, of which the host keeps 8, or with the
// error status when the output could not be written.
Term procexit(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    // A status of 256 ends the process with 0 once the output is written, since its low 8 bits are
    // zero.
    std::exit(bothshut(bindcint(app, 1, 1)));
}

// A null name (the integer 0) names no variable: "0", errno EFAULT. system
// takes a null command as the C library does, to ask for a shell.
Term procgetenv(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    const char* name = bindtext(app, 1, 1);
    if (bindnull(name)) return bindaddr(nullptr);
    return bindaddr(std::getenv(name));
}

Term procsystem(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    // The answer is the host's wait status, not the bare exit code: on Linux a command exiting
    // with 3 answers 768.
    return ntgrleaf(std::system(bindtext(app, 1, 1)));
}

Term procraise(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    // For a signal set through procsignal, raise returns with the signal merely recorded; the
    // handler term runs after this answer.
    return ntgrleaf(std::raise(bindcint(app, 1, 1)));
}

Term procerrno(Term) { return ntgrleaf(errno); }

Term procrand(Term) { return ntgrleaf(std::rand()); }

Term procsrand(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    // The seed is read unsigned: -1 seeds with 4294967295.
    std::srand(unsigned(bindcint(app, 1, 1)));
    return bindunit();
}

}  // namespace

Term procsignal(Term app) {
    Term a = regsargu(app, 2, 1), handler = regsargu(app, 2, 2);
    if (!bindntgr(a)) return opndfail();
    int n = bindcint(a);
    // Tested before the range, so "0" with number 40 answers unit while a handler for 40 fails.
    // The slot keeps its old term, which a signal already recorded still runs.
    if (handler.o() && handler.u() == "0") {
        if (n >= 0 && n < signalslots) std::signal(n, SIG_DFL);
        return bindunit();
    }
    if (n < 0 || n >= signalslots) return opndfail();
    Term*& slot = bothsigt().slot[n];
    delete slot;
    // The table owns this heap copy until the next replacement. Slot and hook come before
    // std::signal because bothsigdrain drops a signal whose slot is empty.
    slot = new Term(handler);
    bothsighook();
    std::signal(n, bothsigh);
    return bindunit();
}

// Each count must equal the n its function passes to regsargu and the bind helpers.
void procrows(BuiltinTable& table) {
    regsputs(table, "abort", 0, procabort);
    regsputs(table, "assert", 1, procassert);
    regsputs(table, "exit", 1, procexit);
    regsputs(table, "getenv", 1, procgetenv);
    regsputs(table, "system", 1, procsystem);
    regsputs(table, "raise", 1, procraise);
    regsputs(table, "errno", 0, procerrno);
    regsputs(table, "rand", 0, procrand);
    regsputs(table, "srand", 1, procsrand);
    regsputs(table, "rand_max", 0, procvalu<RAND_MAX>);
    regsputs(table, "eacces", 0, procvalu<EACCES>);
    regsputs(table, "ebadf", 0, procvalu<EBADF>);
    regsputs(table, "econnaborted", 0, procvalu<ECONNABORTED>);
    regsputs(table, "efault", 0, procvalu<EFAULT>);
    regsputs(table, "eintr", 0, procvalu<EINTR>);
    regsputs(table, "einval", 0, procvalu<EINVAL>);
    regsputs(table, "eio", 0, procvalu<EIO>);
    regsputs(table, "emfile", 0, procvalu<EMFILE>);
    regsputs(table, "enfile", 0, procvalu<ENFILE>);
    regsputs(table, "enodev", 0, procvalu<ENODEV>);
    regsputs(table, "enomem", 0, procvalu<ENOMEM>);
    regsputs(table, "enotsock", 0, procvalu<ENOTSOCK>);
    regsputs(table, "enxio", 0, procvalu<ENXIO>);
    regsputs(table, "eopnotsupp", 0, procvalu<EOPNOTSUPP>);
    regsputs(table, "eoverflow", 0, procvalu<EOVERFLOW>);
    regsputs(table, "ewouldblock", 0, procvalu<EWOULDBLOCK>);
}
