/*
 * Both functions branch on the kind of the value: strssane tells whether it has a text, and
 * strscstr builds it. Only data needs work, as its body is scanned for escapes, backwards in the
 * test and forwards in the decoding.
 */
#include "text/unlinked/valuetexts.h"

#include <cstring>

#include "numbers/integers.h"
#include "term/base/stops.h"
#include "term/graph/kinds.h"
#include "text/values/data.h"
#include "text/values/posts.h"

// Every "]" of the body must close one of the three escapes.
bool strssane(Term v) {
    char m = sematype(v);
    if (m == kindpost || m == kindbits) return true;
    if (m != kindzits) return false;
    std::string body = shotbody(v);
    for (size_t j = body.size(); j-- > 0;) {
        if (body[j] != ']') continue;
        if (j < 2 || body[j - 2] != '[' || !std::strchr("pqr", body[j - 1]) || !body[j - 1]) return false;
        // Together with the loop's own step this passes the whole escape: in "a[r]" the scan goes
        // from index 3 to 0.
        j -= 2;
    }
    return true;
}

// A "[" that ends the body is a bad escape like any other.
std::string strscstr(Term v) {
    char m = sematype(v);
    if (m == kindpost) return crclcstr(v);
    if (m == kindbits) {
        const char* at = static_cast<const char*>(ntgrpntr(v));
        return at ? std::string(at) : std::string();
    }
    SURE(m == kindzits, "m=='u'");
    std::string body = shotbody(v), out;
    for (size_t i = 0; i < body.size();) {
        if (body[i] != '[') {
            out += body[i++];
            continue;
        }
        char e = i + 1 < body.size() ? body[i + 1] : 0;
        SURE(e == 'p' || e == 'q' || e == 'r', "0");
        // "[q]" yields an opening bracket and "[r]" a closing one.
        out += e == 'p' ? '\n' : e == 'q' ? '[' : ']';
        i += 3;
    }
    return out;
}
