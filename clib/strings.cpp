/*
 * Wraps the C library's string functions as builtins, which strsrows enters by name and argument
 * count. Each checks its operand kinds with bindsane, answers opndfail() on a mismatch, and hands
 * the converted arguments to C. Strings that C writes to are taken as integer addresses, because
 * the change must land in the program's own memory; strncpy and strncat take their source that way
 * too. The wrappers keep no state, but strtok keeps its position inside the C library between
 * calls.
 */
#include "clib/strings.h"

#include <strings.h>

#include <cstring>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "text/cviews.h"

namespace {

// The argument kinds of this module: a text view, or an integer read as an
// address, a count or a character code.
using enum Bindkind;

// The address must lead to writable memory with room for all that the C function stores.
char* strspntr(Term app, int n, int k) { return static_cast<char*>(bindpntr(app, n, k)); }

Term strsstrlen(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    return ntgrleaf(int64_t(std::strlen(bindtext(app, 1, 1))));
}

// The count bounds the scan, so the text needs no NUL within it: "hello" gives 3 for a count of 3,
// and 5 for 9.
Term strsstrnlen(Term app) {
    if (!bindsane(app, {text, ntgr})) return opndfail();
    return ntgrleaf(int64_t(strnlen(bindtext(app, 2, 1), bindsize(app, 2, 2))));
}

// The copy comes from malloc and belongs to the program, which must free it; null means that
// memory ran out.
Term strsstrdup(Term app) {
    if (!bindsane(app, {text})) return opndfail();
    return bindaddr(strdup(bindtext(app, 1, 1)));
}

// A later strerror call may overwrite this message, so copy it if it must last.
Term strsstrerror(Term app) {
    if (!bindsane(app, {ntgr})) return opndfail();
    return bindaddr(std::strerror(bindcint(app, 1, 1)));
}

// Only the sign of the answer has a meaning; its size is up to the host.
Term strsstrcmp(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    return ntgrleaf(std::strcmp(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrcasecmp(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    return ntgrleaf(strcasecmp(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrncmp(Term app) {
    if (!bindsane(app, {text, text, ntgr})) return opndfail();
    return ntgrleaf(std::strncmp(bindtext(app, 3, 1), bindtext(app, 3, 2), bindsize(app, 3, 3)));
}

Term strsstrncasecmp(Term app) {
    if (!bindsane(app, {text, text, ntgr})) return opndfail();
    return ntgrleaf(strncasecmp(bindtext(app, 3, 1), bindtext(app, 3, 2), bindsize(app, 3, 3)));
}

// C narrows the code to a char, and 0 finds the closing NUL. No match gives null; a match is an
// address inside the scanned text and lives no longer than it.
Term strsstrchr(Term app) {
    if (!bindsane(app, {text, ntgr})) return opndfail();
    return bindaddr(std::strchr(bindtext(app, 2, 1), bindcint(app, 2, 2)));
}

Term strsstrrchr(Term app) {
    if (!bindsane(app, {text, ntgr})) return opndfail();
    return bindaddr(std::strrchr(bindtext(app, 2, 1), bindcint(app, 2, 2)));
}

Term strsstrstr(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    return bindaddr(std::strstr(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrpbrk(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    return bindaddr(std::strpbrk(bindtext(app, 2, 1), bindtext(app, 2, 2)));
}

// Counts the leading bytes that occur in the second text: "aabc" with "ab" gives 3.
Term strsstrspn(Term app) {
    if (!bindsane(app, {text, text})) return opndfail();
    return ntgrleaf(int64_t(std::strspn(bindtext(app, 2, 1), bindtext(app, 2, 2))));
}

// The target needs the length plus one byte for the NUL, 4 for "abc", and must not overlap the
// source.
Term strsstrcpy(Term app) {
    if (!bindsane(app, {ntgr, text})) return opndfail();
    return bindaddr(std::strcpy(strspntr(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrcat(Term app) {
    if (!bindsane(app, {ntgr, text})) return opndfail();
    return bindaddr(std::strcat(strspntr(app, 2, 1), bindtext(app, 2, 2)));
}

// Exactly count bytes are written. A short source is padded with NULs, but "hello" with 3 stores
// "hel" and no NUL.
Term strsstrncpy(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr})) return opndfail();
    return bindaddr(std::strncpy(strspntr(app, 3, 1), strspntr(app, 3, 2), bindsize(app, 3, 3)));
}

// Unlike strncpy this always adds a NUL, so the target needs its present length plus count plus
// one.
Term strsstrncat(Term app) {
    if (!bindsane(app, {ntgr, ntgr, ntgr})) return opndfail();
    return bindaddr(std::strncat(strspntr(app, 3, 1), strspntr(app, 3, 2), bindsize(app, 3, 3)));
}

// The first call passes the string and later ones address 0 to go on. Delimiters in the string are
// overwritten with NULs, and starting a second string loses the place in the first.
Term strsstrtok(Term app) {
    if (!bindsane(app, {ntgr, text})) return opndfail();
    return bindaddr(std::strtok(strspntr(app, 2, 1), bindtext(app, 2, 2)));
}

Term strsstrtok_r(Term app) {
    if (!bindsane(app, {ntgr, text, ntgr})) return opndfail();
    // The cell is a pointer in program memory where C saves its place, so strings with a cell each
    // can be split in turn.
    char** cell = reinterpret_cast<char**>(strspntr(app, 3, 3));
    return bindaddr(strtok_r(strspntr(app, 3, 1), bindtext(app, 3, 2), cell));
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
