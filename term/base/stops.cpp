/*
 * Ends the process by abort or direct exit, or settles the final status for the caller. Paths that
 * report on standard error flush standard output first, keeping the program's output ahead.
 * bothkeep and bothshut share lostcause, the errno of the stream's first failed write.
 */
#include "term/base/stops.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void surefail(const char* text, const char* file, int line, const char* func) {
    std::fflush(stdout);
    std::fprintf(stderr, "zorv: %s:%d: %s: Assertion `%s' failed.\n", file, line, func, text);
    std::fflush(stderr);
    std::abort();
}

void bothfail(std::string tag) {
    std::string line = "KOLMFAIL: " + tag + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    surefail("0", __FILE__, __LINE__, __func__);
}

void bothheap() {
    std::fflush(stdout);
    size_t done = 0, size = std::strlen(memoryline);
    while (done < size) {
        // A write that takes 5 of the 20 bytes resumes at offset 5; an interrupted one is retried
        // unchanged.
        ssize_t k = ::write(STDERR_FILENO, memoryline + done, size - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        done += size_t(k);
    }
    ::_exit(memorystatus);
}

namespace {

// The cause kept by bothkeep while standard output's error indicator is on:
// nocause while it is off, 0 when the failure left errno at 0.
constexpr int nocause = -1;
int lostcause = nocause;

}  // namespace

void bothkeep() {
    if (!std::ferror(stdout))
        lostcause = nocause;
    else if (lostcause == nocause)
        lostcause = errno;
}

int bothshut(int status) {
    // Zeroed so that a flush that succeeds while the error indicator is already on adds no stale
    // cause.
    errno = 0;
    bool flushed = std::fflush(stdout) == 0;
    int cause = errno;
    bothkeep();
    if (flushed && !std::ferror(stdout)) return status;
    if (lostcause != nocause) cause = lostcause;
    std::string line = outputline;
    if (cause != 0) line += std::string(": ") + std::strerror(cause);
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return errorstatus;
}

void exithalt(std::string) { std::abort(); }
