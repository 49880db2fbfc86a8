/*
 * Splits a text at newlines into separately allocated strings, in an array whose closing null
 * pointer is the one end mark argvfree goes by.
 */
#include "text/unlinked/cstringarrays.h"

#include <cstdlib>
#include <cstring>

#include "term/base/stops.h"
#include "text/values/bytetrees.h"

namespace {

char* heapcopy(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    SURE(out, "malloc");
    std::memcpy(out, s.data(), s.size());
    out[s.size()] = 0;
    return out;
}

}  // namespace

char** argvmake(std::string u) {
    // One more line than newlines: "a\nb\n" has three, the last one empty.
    size_t lines = 1;
    for (char c : u) lines += c == '\n';
    char** a = static_cast<char**>(std::malloc((lines + 1) * sizeof(char*)));
    SURE(a, "malloc");
    size_t start = 0, k = 0;
    for (;;) {
        size_t end = u.find('\n', start);
        if (end == std::string::npos) end = u.size();
        a[k++] = heapcopy(jaysflip(u.substr(start, end - start)));
        // A newline in the last byte gives end == size - 1, so the empty line after it is still
        // added.
        if (end == u.size()) break;
        start = end + 1;
    }
    a[k] = nullptr;
    return a;
}

char** argvnone() {
    char** a = static_cast<char**>(std::malloc(sizeof(char*)));
    SURE(a, "malloc");
    a[0] = nullptr;
    return a;
}

void argvfree(char** a) {
    for (char** p = a; *p; ++p) std::free(*p);
    std::free(a);
}
