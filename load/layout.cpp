#include "load/layout.h"

#include <dirent.h>
#include <netdb.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <cstddef>
#include <ctime>

#include "numbers/native.h"
#include "term/graph/tables.h"

namespace {

std::string layswhole(const std::string& type, int64_t size) { return "[" + type + "[[" + longdgts(size) + "]]]"; }

struct Field {
    const char* name;
    int64_t width;
    int64_t offset;
};

std::string laysentry(const std::string& type, int64_t size, std::initializer_list<Field> fields) {
    std::string entry = layswhole(type, size);
    for (const Field& f : fields) entry = layscarv(f.width, f.offset, f.name, entry);
    return entry;
}

// The null pointer is never followed, since sizeof does not evaluate its operand here.
#define LAYS_FIELD(record, member) \
    Field { #member, int64_t(sizeof(((record*)nullptr)->member)), int64_t(offsetof(record, member)) }

}  // namespace

// Walks the pieces from left to right and splits the one holding offset i. Carving x of width 4 at
// offset 8 from [T[[16]]] gives [T[[8]][x[4]][[4]]]; a remainder of zero width before or after the
// field is left out.
std::string layscarv(int64_t h, int64_t i, std::string name, std::string k) {
    size_t m = k.find('[', 1);
    int64_t l = 0;
    while (m != std::string::npos && m < k.size() && k[m] == '[') {
        size_t inner = k.find('[', m + 1);
        SURE(inner != std::string::npos, "k[m+1]=='['");
        size_t digits = inner + 1;
        size_t close = k.find(']', digits + 1);
        SURE(close != std::string::npos, "l+n>=i+h");
        int64_t n = std::stoll(k.substr(digits, close - digits));
        size_t end = close + 2;  // past the "]]" that closes the piece
        // l is the summed width of the pieces already passed, so the first piece to end beyond i
        // is the one that holds it.
        if (l + n > i) {
            SURE(l + n >= i + h, "l+n>=i+h");
            // A labelled piece may not be cut again, so carving the same field twice stops here.
            SURE(k[m + 1] == '[', "k[m+1]=='['");
            std::string out = k.substr(0, m);
            if (i > l) out += "[[" + longdgts(i - l) + "]]";
            out += "[" + name + "[" + longdgts(h) + "]]";
            if (l + n > i + h) out += "[[" + longdgts(l + n - i - h) + "]]";
            out += k.substr(end);
            return out;
        }
        l += n;
        m = end;
    }
    // No piece covers the offset: the entry stays as it was.
    return k;
}

// The records the host's library fills are published as the host lays them
// out; the directory entry of this host has no name-length member.
std::string laystext() {
    std::string text = "[";
    // DIR is an incomplete type to its users, so sizeof cannot supply this size.
    text += layswhole("DIR", layodirs);
    text += laysentry("addrinfo", sizeof(addrinfo),
                      {LAYS_FIELD(addrinfo, ai_flags), LAYS_FIELD(addrinfo, ai_family),
                       LAYS_FIELD(addrinfo, ai_socktype), LAYS_FIELD(addrinfo, ai_protocol),
                       LAYS_FIELD(addrinfo, ai_addrlen), LAYS_FIELD(addrinfo, ai_addr),
                       LAYS_FIELD(addrinfo, ai_canonname), LAYS_FIELD(addrinfo, ai_next)});
    text += laysentry("dirent", sizeof(dirent),
                      {LAYS_FIELD(dirent, d_ino), LAYS_FIELD(dirent, d_off), LAYS_FIELD(dirent, d_reclen),
                       LAYS_FIELD(dirent, d_type), LAYS_FIELD(dirent, d_name)});
    text += layswhole("fd_set", sizeof(fd_set));
    text += layswhole("size_t", sizeof(size_t));
    text += layswhole("socklen_t", sizeof(socklen_t));
    text += layswhole("time_t", sizeof(time_t));
    text += "]";
    return text;
}

void laysmake() { bothoath()["_"] = Term(laystext()); }
