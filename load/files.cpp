#include "load/files.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "term/base/stops.h"

namespace {

void filewrite(const std::string& path, const std::string& data, const char* mode) {
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return;
    size_t done = 0;
    while (done < data.size()) {
        size_t k = std::fwrite(data.data() + done, 1, data.size() - done, f);
        if (k == 0) break;
        done += k;
    }
    // Buffered bytes may reach the file only at the close, so a late write error shows up here.
    SURE(std::fclose(f) == 0, "fclose(f)==0");
}

}  // namespace

// While reading, a failed allocation is an exception that the reader turns
// into a failed read, not the end of the process that the handler installed
// at start-up makes of it.
bool pathread(const std::string& path, std::string& out, size_t most) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    char buffer[4096];
    out.clear();
    bool good = true;
    // With no handler set, operator new throws bad_alloc at once, which the catch below relies on.
    std::new_handler handler = std::set_new_handler(nullptr);
    try {
        for (;;) {
            size_t k = std::fread(buffer, 1, 4095, f);
            if (k == 0) break;
            // Subtracting avoids an overflow: with most at 5000 and 4095 bytes held, a chunk of
            // 905 passes and one of 906 fails.
            if (k > most - out.size()) {
                good = false;
                break;
            }
            out.append(buffer, k);
        }
    } catch (const std::bad_alloc&) {
        good = false;
    }
    std::set_new_handler(handler);
    good = good && !std::ferror(f);
    // Swapping gives the memory back, which clear need not do.
    if (!good) std::string().swap(out);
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

std::string pathdirn(std::string path) {
    while (!path.empty() && path.back() != '/') path.pop_back();
    return path;
}

void pathtodo(std::string) { throw std::runtime_error("todo"); }
