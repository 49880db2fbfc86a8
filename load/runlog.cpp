#include "load/runlog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "term/base/stops.h"

namespace {

// A log takes entries only in a regular file of the user's own, with one
// link and writable by no one else: a hard link planted at the path, or a
// file that others may write (or that another user planted), is left alone.
bool logsafe(const struct stat& record) {
    return S_ISREG(record.st_mode) && record.st_uid == ::geteuid() && record.st_nlink == 1 &&
           (record.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// False when the entry would take the file past the process's file-size
// limit: it is skipped whole rather than cut short at the limit.
bool logroom(const struct stat& record, size_t size) {
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    uint64_t most = uint64_t(limit.rlim_cur), have = uint64_t(record.st_size);
    return have <= most && size <= most - have;
}

// Writes the whole text or stops at the first write that fails or makes no
// progress. A write past the file-size limit (another process may have
// grown the file since it was measured) must fail with EFBIG instead of
// ending the process by SIGXFSZ, so the signal is ignored meanwhile and its
// disposition put back after.
size_t logwrite(int fd, const std::string& text) {
    struct sigaction ignore {}, saved {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    bool masked = ::sigaction(SIGXFSZ, &ignore, &saved) == 0;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t k = ::write(fd, text.data() + done, text.size() - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        done += size_t(k);
    }
    if (masked) ::sigaction(SIGXFSZ, &saved, nullptr);
    return done;
}

}  // namespace

// Appends one entry to a log. The file is opened for each entry, never
// through a symbolic link and without waiting (a FIFO planted at the path
// with no reader would block the open for ever); what the descriptor opened
// is then checked (never the path again, which could change in between),
// and an entry that cannot be written whole is skipped or cut short. The run
// goes on in every case.
bool pathlogs(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat record;
    if (::fstat(fd, &record) != 0 || !logsafe(record) || !logroom(record, text.size())) {
        ::close(fd);
        return false;
    }
    size_t done = logwrite(fd, text);
    bool closed = ::close(fd) == 0;
    return closed && done == text.size();
}

// The fuzzing build runs millions of programs and keeps no run log.
void bothblog(std::string text) {
#ifdef ZORV_FUZZING
    (void)text;
#else
    pathlogs(runlogpath, text);
#endif
}

void bothyell(std::string text) {
    SURE(!text.empty() && text.back() == '\n', "s.back()=='\\n'");
    pathlogs(buglogpath, text);
}
