#include "load/runlog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "term/check.h"

// Appends one entry to a log. The file is opened for each entry, never
// through a symbolic link and without waiting (a FIFO planted at the path
// with no reader would block the open for ever), and written only when it is
// a regular file; an entry that cannot be written whole is cut short or
// skipped, and the run goes on.
bool pathlogs(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat record;
    if (::fstat(fd, &record) != 0 || !S_ISREG(record.st_mode)) {
        ::close(fd);
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t k = ::write(fd, text.data() + done, text.size() - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        done += size_t(k);
    }
    ::close(fd);
    return done == text.size();
}

void bothblog(std::string text) { pathlogs(runlogpath, text); }

void bothyell(std::string text) {
    SURE(!text.empty() && text.back() == '\n', "s.back()=='\\n'");
    pathlogs(buglogpath, text);
}
