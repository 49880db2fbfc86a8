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
        ssize_t k = ::write(STDERR_FILENO, memoryline + done, size - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        done += size_t(k);
    }
    ::_exit(memorystatus);
}

int bothshut(int status) {
    errno = 0;
    bool flushed = std::fflush(stdout) == 0;
    int cause = errno;
    if (flushed && !std::ferror(stdout)) return status;
    std::string line = outputline;
    if (!flushed && cause != 0) line += std::string(": ") + std::strerror(cause);
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return errorstatus;
}

void exithalt(std::string) { std::abort(); }
