/*
 * Connects the running program to the system: files, logs, path tests, signals and cells kept for
 * the whole process. Signals take two steps: bothsigh only records a number in bothsigpend, and
 * bothsigdrain later evaluates the handler that bothsigt holds for it. A file that does not open
 * gives a false, empty or silent return, while a failed fclose is caught by SURE.
 */
#include "load/services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

void bothfail(std::string tag) {
    std::string line = "KOLMFAIL: " + tag + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushed before surefail, so the tag line is out whatever surefail does to the process.
    std::fflush(stdout);
    surefail("0", __FILE__, __LINE__, __func__);
}

namespace {

// Mode "w" empties the file at the open, before any byte is written, while "a" keeps what is
// there. A write that makes no progress ends the loop early.
void filewrite(const std::string& path, const std::string& data, const char* mode) {
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return;
    size_t done = 0;
    while (done < data.size()) {
        size_t k = std::fwrite(data.data() + done, 1, data.size() - done, f);
        if (k == 0) break;
        done += k;
    }
    SURE(std::fclose(f) == 0, "fclose(f)==0");
}

}  // namespace

// Appends one entry to a log. The file is opened for each entry and never
// through a symbolic link; an entry that cannot be written whole is cut
// short or skipped, and the run goes on.
void pathlogs(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t k = ::write(fd, text.data() + done, text.size() - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        done += size_t(k);
    }
    ::close(fd);
}

void bothblog(std::string text) { pathlogs(runlogpath, text); }

void bothyell(std::string text) {
    SURE(!text.empty() && text.back() == '\n', "s.back()=='\\n'");
    pathlogs(buglogpath, text);
}

void bothecho(std::string text) { std::fwrite(text.data(), 1, text.size(), stdout); }

Card& bothchar() {
    static Card card;
    return card;
}

void bothwipe(void* buffer, int64_t s) {
    SURE(s >= 0, "s>=0");
    if (s) std::memset(buffer, 0, size_t(s));
}

SignalTable& bothsigt() {
    static SignalTable* table = new SignalTable;
    return *table;
}

volatile sig_atomic_t bothsigpend = 0;

void bothsigh(int n) {
    if (n < 0 || n >= signalslots) return;
    // One bit stands for each signal number, so repeats before the next drain merge into one
    // handler run.
    bothsigpend = bothsigpend | int(1u << n);
}

void bothsigdrain(Term (*evaluate)(Term)) {
    while (bothsigpend) {
        int pending = bothsigpend;
        int n = __builtin_ctz(unsigned(pending));
        // Cleared before the handler runs, so the same signal arriving meanwhile gets another
        // round. The lowest number goes first: with 2 and 15 pending the mask is 0x8004, and 2
        // runs before 15.
        bothsigpend = bothsigpend & ~int(1u << n);
        Term* handler = bothsigt().slot[n];
        if (!handler) continue;
        evaluate(handler->apply(Term(std::to_string(n))));
    }
}

std::string& bothline() {
    static std::string line;
    if (line.empty()) {
        line.assign(65536, '\n');
        line[0] = 'Z';
    }
    return line;
}

void* bothmine() {
    static unsigned char cell[4] = {1, 0, 1, 0};
    return cell;
}

void* bothnext() {
    static int64_t cell = 0;
    return &cell;
}

void* bothpntr() {
    static int32_t cell = -1;
    return &cell;
}

void* bothtake() {
    static void* cell = std::calloc(1, 8);
    return cell;
}

bool pathread(const std::string& path, std::string& out) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    char buffer[4096];
    out.clear();
    for (;;) {
        size_t k = std::fread(buffer, 1, 4095, f);
        if (k == 0) break;
        out.append(buffer, k);
    }
    // Asked before fclose, while the stream still exists. After a read error out keeps the bytes
    // read so far; after a failed open it is untouched.
    bool good = !std::ferror(f);
    SURE(std::fclose(f) == 0, "fclose(f)==0");
    return good;
}

std::string pathload(std::string path) {
    std::string out;
    pathread(path, out);
    return out;
}

void pathmore(std::string path, std::string data) { filewrite(path, data, "a"); }

void pathmake(std::string path, std::string data) { filewrite(path, data, "w"); }

int pathstat(std::string path, struct stat* record) { return ::stat(path.c_str(), record); }

bool pathtrue(std::string path) {
    struct stat record;
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return pathstat(std::move(path), &record) == 0;
}

bool pathadir(std::string path) {
    struct stat record;
    return pathstat(std::move(path), &record) == 0 && S_ISDIR(record.st_mode);
}

bool pathfile(std::string path) {
    struct stat record;
    return pathstat(std::move(path), &record) == 0 && S_ISREG(record.st_mode);
}

// The last slash stays: /tmp/a.txt gives /tmp/, and a path without a slash gives the empty string.
std::string pathdirn(std::string path) {
    while (!path.empty() && path.back() != '/') path.pop_back();
    return path;
}

void pathtodo(std::string) { throw std::runtime_error("todo"); }
