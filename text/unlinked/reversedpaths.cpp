/*
 * Both directions cut the path at its slashes, collect the earlier components in order and append
 * them backwards to the last one.
 */
#include "text/unlinked/reversedpaths.h"

#include <cstdint>
#include <vector>

#include "term/base/stops.h"
#include "text/values/bytestrings.h"

// The last component without its "/", then every earlier one with its "/",
// last first.
std::string filerevs(std::string u) {
    if (u == ".") return ".";
    SURE(u.size(), "u.size()");
    SURE(u[0] == '/', "u[0]=='/'");
    std::vector<std::string> firsts;
    int64_t at = 0;
    // The search starts past the slash at `at`, which opens the current component.
    // "/usr/local/bin" collects "/usr" and "/local", leaving "bin" for the front.
    for (int64_t next; (next = cstrfind(at + 1, u, "/")) >= 0; at = next) firsts.push_back(u.substr(size_t(at), size_t(next - at)));
    std::string out = u.substr(size_t(at) + 1);
    for (size_t k = firsts.size(); k-- > 0;) out += firsts[k];
    return out;
}

std::string fileroot(std::string v) {
    std::vector<std::string> firsts;
    size_t a;
    while (v != "." && (a = v.find('/')) != std::string::npos) {
        firsts.push_back(v.substr(0, a));
        v = v.substr(a + 1);
    }
    std::string out = v == "." ? v : "/" + v;
    for (size_t k = firsts.size(); k-- > 0;) out += "/" + firsts[k];
    return out;
}
