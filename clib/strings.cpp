#include "clib/strings.h"

#include <strings.h>

#include <cstring>

#include "clib/bindings.h"
#include "numbers/integers.h"
#include "text/cviews.h"

namespace {

// The argument kinds of this module: a text view, or an integer read as an
// address, a count or a character code.
enum Kind { text, ntgr };

// Checks every argument of an application of arity n against its kind, in
// argument order; the first that fails ends the check.
template <size_t n>
bool strssane(Term app, const Kind (&kinds)[n]) {
    for (size_t k = 0; k < n; ++k) {
        Term a = regsargu(app, int(n), int(k + 1));
        if (!(kinds[k] == text ? textsane(a) : bindntgr(a))) return false;
    }
    return true;
}

// The conversions of checked arguments. A view points into the argument's
// node, which the application keeps alive for the whole call.
const char* strstext(Term app, int n, int k) { return textcast(regsargu(app, n, k)); }
char* strspntr(Term app, int n, int k) { return static_cast<char*>(ntgrpntr(regsargu(app, n, k))); }
int strscint(Term app, int n, int k) { return bindcint(regsargu(app, n, k)); }
size_t strssize(Term app, int n, int k) { return bindsize(regsargu(app, n, k)); }

Term strsstrlen(Term app) {
    if (!strssane(app, {text})) return bindfail();
    return ntgrleaf(int64_t(std::strlen(strstext(app, 1, 1))));
}

Term strsstrnlen(Term app) {
    if (!strssane(app, {text, ntgr})) return bindfail();
    return ntgrleaf(int64_t(strnlen(strstext(app, 2, 1), strssize(app, 2, 2))));
}

Term strsstrdup(Term app) {
    if (!strssane(app, {text})) return bindfail();
    return bindaddr(strdup(strstext(app, 1, 1)));
}

Term strsstrerror(Term app) {
    if (!strssane(app, {ntgr})) return bindfail();
    return bindaddr(std::strerror(strscint(app, 1, 1)));
}

Term strsstrcmp(Term app) {
    if (!strssane(app, {text, text})) return bindfail();
    return ntgrleaf(std::strcmp(strstext(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrcasecmp(Term app) {
    if (!strssane(app, {text, text})) return bindfail();
    return ntgrleaf(strcasecmp(strstext(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrncmp(Term app) {
    if (!strssane(app, {text, text, ntgr})) return bindfail();
    return ntgrleaf(std::strncmp(strstext(app, 3, 1), strstext(app, 3, 2), strssize(app, 3, 3)));
}

Term strsstrncasecmp(Term app) {
    if (!strssane(app, {text, text, ntgr})) return bindfail();
    return ntgrleaf(strncasecmp(strstext(app, 3, 1), strstext(app, 3, 2), strssize(app, 3, 3)));
}

Term strsstrchr(Term app) {
    if (!strssane(app, {text, ntgr})) return bindfail();
    return bindaddr(std::strchr(strstext(app, 2, 1), strscint(app, 2, 2)));
}

Term strsstrrchr(Term app) {
    if (!strssane(app, {text, ntgr})) return bindfail();
    return bindaddr(std::strrchr(strstext(app, 2, 1), strscint(app, 2, 2)));
}

Term strsstrstr(Term app) {
    if (!strssane(app, {text, text})) return bindfail();
    return bindaddr(std::strstr(strstext(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrpbrk(Term app) {
    if (!strssane(app, {text, text})) return bindfail();
    return bindaddr(std::strpbrk(strstext(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrspn(Term app) {
    if (!strssane(app, {text, text})) return bindfail();
    return ntgrleaf(int64_t(std::strspn(strstext(app, 2, 1), strstext(app, 2, 2))));
}

Term strsstrcpy(Term app) {
    if (!strssane(app, {ntgr, text})) return bindfail();
    return bindaddr(std::strcpy(strspntr(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrcat(Term app) {
    if (!strssane(app, {ntgr, text})) return bindfail();
    return bindaddr(std::strcat(strspntr(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrncpy(Term app) {
    if (!strssane(app, {ntgr, ntgr, ntgr})) return bindfail();
    return bindaddr(std::strncpy(strspntr(app, 3, 1), strspntr(app, 3, 2), strssize(app, 3, 3)));
}

Term strsstrncat(Term app) {
    if (!strssane(app, {ntgr, ntgr, ntgr})) return bindfail();
    return bindaddr(std::strncat(strspntr(app, 3, 1), strspntr(app, 3, 2), strssize(app, 3, 3)));
}

Term strsstrtok(Term app) {
    if (!strssane(app, {ntgr, text})) return bindfail();
    return bindaddr(std::strtok(strspntr(app, 2, 1), strstext(app, 2, 2)));
}

Term strsstrtok_r(Term app) {
    if (!strssane(app, {ntgr, text, ntgr})) return bindfail();
    char** cell = reinterpret_cast<char**>(strspntr(app, 3, 3));
    return bindaddr(strtok_r(strspntr(app, 3, 1), strstext(app, 3, 2), cell));
}

}  // namespace

void strsrows(BuiltinTable& table) {
    regsputs(table, "strlen", 1, strsstrlen);
    regsputs(table, "strnlen", 2, strsstrnlen);
    regsputs(table, "strdup", 1, strsstrdup);
    regsputs(table, "strerror", 1, strsstrerror);
    regsputs(table, "strcmp", 2, strsstrcmp);
    regsputs(table, "strcasecmp", 2, strsstrcasecmp);
    regsputs(table, "strncmp", 3, strsstrncmp);
    regsputs(table, "strncasecmp", 3, strsstrncasecmp);
    regsputs(table, "strchr", 2, strsstrchr);
    regsputs(table, "strrchr", 2, strsstrrchr);
    regsputs(table, "strstr", 2, strsstrstr);
    regsputs(table, "strpbrk", 2, strsstrpbrk);
    regsputs(table, "strspn", 2, strsstrspn);
    regsputs(table, "strcpy", 2, strsstrcpy);
    regsputs(table, "strcat", 2, strsstrcat);
    regsputs(table, "strncpy", 3, strsstrncpy);
    regsputs(table, "strncat", 3, strsstrncat);
    regsputs(table, "strtok", 2, strsstrtok);
    regsputs(table, "strtok_r", 3, strsstrtok_r);
}
