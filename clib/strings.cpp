#include "clib/strings.h"

#include <strings.h>

#include <cstring>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "text/values/cviews.h"

namespace {

// The argument kinds of this module: a text view, or an integer read as an
// address, a count or a character code.
using enum Bindkind;

// The address must lead to writable memory with room for all that the C function stores.
char* strspntr(Term app, int n, int k) { return static_cast<char*>(bindpntr(app, n, k)); }

// A null text or address (the integer 0) reaches no C function: a row with
// a failure value of its own answers it (the searches "0", not found), any
// other "Z" (bindnull, bindnone).
Term strsstrlen(Term app) {
    if (!bindsane(app, {text}) || bindnone(app, 1, {1})) return opndfail();
    return ntgrleaf(int64_t(std::strlen(bindtext(app, 1, 1))));
}

Term strsstrnlen(Term app) {
    if (!bindsane(app, {text, ntgr}) || bindnone(app, 2, {1})) return opndfail();
    return ntgrleaf(int64_t(strnlen(bindtext(app, 2, 1), bindsize(app, 2, 2))));
}

Term strsstrdup(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    const char* text = bindtext(app, 1, 1);
    if (bindnull(text)) return bindaddr(nullptr);
    return bindaddr(strdup(text));
}

// A later strerror call may overwrite this message, so copy it if it must last.
Term strsstrerror(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return bindaddr(std::strerror(bindcint(app, 1, 1)));
}

Term strsstrcmp(Term app) {
    if (!bindsane(app, {text, text}) || bindnone(app, 2, {1, 2})) return opndfail();
    return ntgrleaf(std::strcmp(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrcasecmp(Term app) {
    if (!bindsane(app, {text, text}) || bindnone(app, 2, {1, 2})) return opndfail();
    return ntgrleaf(strcasecmp(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrncmp(Term app) {
    if (!bindsane(app, {text, text, ntgr}) || bindnone(app, 3, {1, 2})) return opndfail();
    return ntgrleaf(std::strncmp(bindtext(app, 3, 1), bindtext(app, 3, 2), bindsize(app, 3, 3)));
}

Term strsstrncasecmp(Term app) {
    if (!bindsane(app, {text, text, ntgr}) || bindnone(app, 3, {1, 2})) return opndfail();
    return ntgrleaf(strncasecmp(bindtext(app, 3, 1), bindtext(app, 3, 2), bindsize(app, 3, 3)));
}

Term strsstrchr(Term app) {
    if (!bindsane(app, {text, ntgr})) return opndfail();
    const char* text = bindtext(app, 2, 1);
    if (bindnull(text)) return bindaddr(nullptr);
    return bindaddr(std::strchr(text, bindcint(app, 2, 2)));
}

Term strsstrrchr(Term app) {
    if (!bindsane(app, {text, ntgr})) return opndfail();
    const char* text = bindtext(app, 2, 1);
    if (bindnull(text)) return bindaddr(nullptr);
    return bindaddr(std::strrchr(text, bindcint(app, 2, 2)));
}

Term strsstrstr(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    const char *text = bindtext(app, 2, 1), *sought = bindtext(app, 2, 2);
    if (bindnull(text) || bindnull(sought)) return bindaddr(nullptr);
    return bindaddr(std::strstr(text, sought));
}

Term strsstrpbrk(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    const char *text = bindtext(app, 2, 1), *set = bindtext(app, 2, 2);
    if (bindnull(text) || bindnull(set)) return bindaddr(nullptr);
    return bindaddr(std::strpbrk(text, set));
}

Term strsstrspn(Term app) {
    if (!bindsane(app, {text, text}) || bindnone(app, 2, {1, 2})) return opndfail();
    return ntgrleaf(int64_t(std::strspn(bindtext(app, 2, 1), bindtext(app, 2, 2))));
}

Term strsstrcpy(Term app) {
    if (!bindsane(app, {ntgr, text}) || bindnone(app, 2, {1, 2})) return opndfail();
    return bindaddr(std::strcpy(strspntr(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrcat(Term app) {
    if (!bindsane(app, {ntgr, text}) || bindnone(app, 2, {1, 2})) return opndfail();
    return bindaddr(std::strcat(strspntr(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrncpy(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr}) || bindnone(app, 3, {1, 2})) return opndfail();
    return bindaddr(std::strncpy(strspntr(app, 3, 1), strspntr(app, 3, 2), bindsize(app, 3, 3)));
}

Term strsstrncat(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr}) || bindnone(app, 3, {1, 2})) return opndfail();
    return bindaddr(std::strncat(strspntr(app, 3, 1), strspntr(app, 3, 2), bindsize(app, 3, 3)));
}

// The text 0 goes on from where the last call stopped. Before any text has
// been given the library's own position is null, so there is no token (as
// there is none once a text is used up), and the library is not asked.
Term strsstrtok(Term app) {
    static bool begun = false;
    if (!bindsane(app, {ntgr, text})) return opndfail();
    char* text = strspntr(app, 2, 1);
    const char* delimiters = bindtext(app, 2, 2);
    if (bindnull(delimiters) || (!text && !begun)) return bindaddr(nullptr);
    begun = true;
    return bindaddr(std::strtok(text, delimiters));
}

// The same with the position in the program's cell: a null cell, or a
// null position in it when the text is 0, gives no token.
Term strsstrtok_r(Term app) {
    if (!bindsane(app, {ntgr, text, ntgr})) return opndfail();
    char* text = strspntr(app, 3, 1);
    const char* delimiters = bindtext(app, 3, 2);
    char** cell = reinterpret_cast<char**>(strspntr(app, 3, 3));
    if (bindnull(delimiters) || bindnull(cell)) return bindaddr(nullptr);
    char* position;
    std::memcpy(&position, cell, sizeof position);
    if (!text && bindnull(position)) return bindaddr(nullptr);
    return bindaddr(strtok_r(text, delimiters, cell));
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
