#include "load/run.h"

#include <cstdint>
#include <utility>

#include "load/checker.h"
#include "load/printers.h"
#include "numbers/integers.h"
#include "term/eval/eval.h"
#include "term/graph/tables.h"

namespace {

// A value leaf whose text begins with ")" marks a definition needed while it
// was being computed. Its name is bounded in the report as a printed value
// is bounded in a Range report.
bool cyclecheck(const Term& value, Error& e) {
    if (!value.o() || value.t() != ')') return false;
    std::string name = value.u().substr(1);
    e.name = loadclip(name);
    e.type = "Cycle";
    e.message = "Cycle detected on function [" + playclip(std::move(name)) + "].";
    return true;
}

}  // namespace

Error loadmain(char** argv, Term* reached) {
    Error e = loadlint();
    if (e.type != "Empty") return e;
    Oath& oath = bothoath();
    Term arg = ntgrleaf(int64_t(reinterpret_cast<intptr_t>(argv)));
    Term value = evalnode(oath[""].apply(arg));
    if (cyclecheck(value, e)) return e;
    // A term that only begins like an integer (a bit list gone wrong below
    // its first cell) is no result: it would read as some other number.
    if (ntgrsane(value) && ntgrfull(value)) {
        oath[""] = value;
        return e;
    }
    std::string shown = selfplay(value);
    e.name = loadclip(shown);
    e.type = "Range";
    e.message = "The program must return an integer. Instead we encountered:\n" + shown;
    if (reached) *reached = std::move(value);
    return e;
}

Term loadrslt() {
    Oath& oath = bothoath();
    auto iter = oath.find("");
    SURE(iter != oath.end(), "iter!=oath.end()");
    return iter->second;
}

Error loadpast() {
    Oath& oath = bothoath();
    auto layout = oath.find("_");
    if (layout != oath.end()) oath[""] = layout->second;
    Error e = loadlint();
    if (e.type != "Empty") return e;
    Term value = evalnode(oath[""]);
    if (cyclecheck(value, e)) return e;
    oath[""] = value;
    return e;
}
