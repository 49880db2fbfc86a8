#include "clib/numberconv.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "numbers/reals.h"

namespace {

using enum Bindkind;

// The codes the C classifiers are defined for: EOF and every unsigned char.
constexpr int convlowest = -1;
constexpr int convhighest = 255;

bool convcode(int c) { return c >= convlowest && c <= convhighest; }

// The end-pointer cell of strtod, strtol and strtoul: 0 asks for no end
// position; any other address is the program's 8-byte word, unchecked.
char** convcell(Term app, int n) { return static_cast<char**>(bindpntr(std::move(app), n, 2)); }

// The conversions have no failure value of their own (0 is a number they
// answer): a null text (the integer 0) answers "Z" and reaches no C function.
Term convatof(Term app) {
    if (!bindsane(app, {text}) || bindnone(app, 1, {1})) return opndfail();
    return realwrap(std::atof(bindtext(app, 1, 1)));
}

Term convatoi(Term app) {
    if (!bindsane(app, {text}) || bindnone(app, 1, {1})) return opndfail();
    return ntgrleaf(std::atoi(bindtext(app, 1, 1)));
}

Term convatol(Term app) {
    if (!bindsane(app, {text}) || bindnone(app, 1, {1})) return opndfail();
    return ntgrleaf(std::atol(bindtext(app, 1, 1)));
}

Term convstrtod(Term app) {
    if (!bindsane(app, {text, ntgr}) || bindnone(app, 2, {1})) return opndfail();
    return realwrap(std::strtod(bindtext(app, 2, 1), convcell(app, 2)));
}

Term convstrtol(Term app) {
    if (!bindsane(app, {text, ntgr, ntgr}) || bindnone(app, 3, {1})) return opndfail();
    return ntgrleaf(std::strtol(bindtext(app, 3, 1), convcell(app, 3), bindcint(app, 3, 3)));
}

Term convstrtoul(Term app) {
    if (!bindsane(app, {text, ntgr, ntgr}) || bindnone(app, 3, {1})) return opndfail();
    return ntrlleaf(std::strtoul(bindtext(app, 3, 1), convcell(app, 3), bindcint(app, 3, 3)));
}

// The C classifiers and case mappings behind the rows, one each (the C
// names may be macros).
int convalnum(int c) { return isalnum(c); }
int convalpha(int c) { return isalpha(c); }
int convblank(int c) { return isblank(c); }
int convdigit(int c) { return isdigit(c); }
int convgraph(int c) { return isgraph(c); }
int convlower(int c) { return islower(c); }
int convprint(int c) { return isprint(c); }
int convpunct(int c) { return ispunct(c); }
int convspace(int c) { return isspace(c); }
int convupper(int c) { return isupper(c); }
int convtolower(int c) { return tolower(c); }
int convtoupper(int c) { return toupper(c); }

// C leaves codes outside EOF..255 undefined (they index past its tables):
// they have no class.
template <int (*f)(int)>
Term convclass(Term app) {
    if (!bindints(app, 1)) return opndfail();
    int c = bindcint(app, 1, 1);
    return opndbool(convcode(c) && f(c) != 0);
}

// A code outside EOF..255 comes back unchanged.
template <int (*f)(int)>
Term convcase(Term app) {
    if (!bindints(app, 1)) return opndfail();
    int c = bindcint(app, 1, 1);
    return ntgrleaf(convcode(c) ? f(c) : c);
}

// The low 32 bits, read unsigned, below 128.
Term convisascii(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return opndbool(uint32_t(bindcint(app, 1, 1)) < 128);
}

// The low 7 bits of the whole 64-bit value, so negative values give a code.
Term convtoascii(Term app) {
    if (!bindints(app, 1)) return opndfail();
    return ntgrleaf(ntgrlong(regsargu(app, 1, 1)) & 127);
}

}  // namespace

void convrows(BuiltinTable& table) {
    regsputs(table, "atof", 1, convatof);
    regsputs(table, "atoi", 1, convatoi);
    regsputs(table, "atol", 1, convatol);
    regsputs(table, "strtod", 2, convstrtod);
    regsputs(table, "strtol", 3, convstrtol);
    regsputs(table, "strtoul", 3, convstrtoul);
    regsputs(table, "isalnum", 1, convclass<convalnum>);
    regsputs(table, "isalpha", 1, convclass<convalpha>);
    regsputs(table, "isblank", 1, convclass<convblank>);
    regsputs(table, "isdigit", 1, convclass<convdigit>);
    regsputs(table, "isgraph", 1, convclass<convgraph>);
    regsputs(table, "islower", 1, convclass<convlower>);
    regsputs(table, "isprint", 1, convclass<convprint>);
    regsputs(table, "ispunct", 1, convclass<convpunct>);
    regsputs(table, "isspace", 1, convclass<convspace>);
    regsputs(table, "isupper", 1, convclass<convupper>);
    regsputs(table, "isascii", 1, convisascii);
    regsputs(table, "tolower", 1, convcase<convtolower>);
    regsputs(table, "toupper", 1, convcase<convtoupper>);
    regsputs(table, "toascii", 1, convtoascii);
}
