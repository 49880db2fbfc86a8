#include "load/definitions.h"

#include <utility>

#include "builtins/table.h"
#include "load/parser.h"
#include "load/source.h"
#include "term/graph/tables.h"
#include "text/bytes/names.h"

namespace {

constexpr const char* lambtext = "\\";
constexpr const char* lettext = "{";
constexpr const char* failtext = "Z";
constexpr const char* unittext = "I";
constexpr const char* swaptext = "T";
// The parse of an empty pair of parentheses begins with this byte.
constexpr char hollow = '}';

// The placeholder of a builtin of arity n: n lambdas over a, b, ...
// (the first outermost) around the atom Z.
Term loadholl(int n) {
    Term body(failtext);
    for (int i = n - 1; i >= 0; --i) body = Term(lambtext)(Term(std::string(1, char('a' + i))))(body);
    return body;
}

}  // namespace

// A definition is ((\ HEAD) BODY) whose HEAD is a name leaf, or a pair
// (NAME X) with X the parse of "()"; any other piece is no definition.
Head loadhead(const Term& t) {
    Head h{false, false, std::string(), Term()};
    if (t.o()) return h;
    Term lamb = t.q();
    if (lamb.o() || lamb.q().u() != lambtext) return h;
    Term head = lamb.r();
    if (head.p()) {
        Term x = head.r();
        if (x.p() || x.t() != hollow) return h;
        h.hollow = true;
        h.name = head.q().u();
    } else {
        h.name = head.u();
    }
    if (!namesane(h.name)) return h;
    h.some = true;
    h.body = t.r();
    return h;
}

bool loadkept(const std::string& bare) {
    if (bare == lambtext || bare == lettext || bare == unittext || bare == swaptext) return true;
    return regstabl().count(bare) != 0;
}

Error loadtext(int64_t base, std::string text) {
    Error e;
    std::string message;
    int64_t position = -1;
    if (!progmtch(text, base, message, position)) {
        e.position = position;
        e.type = message.substr(0, 5);
        e.message = std::move(message);
        return e;
    }
    Oath& oath = bothoath();
    Bike& bike = bothbike();
    for (const auto& [name, entry] : regstabl()) oath[name] = loadholl(entry.arity);
    std::string norm = posecomb(text);
    Offsets cuts = posecuts(norm, ",");
    oath[""] = precbind(brakhead(cuts, norm));
    while (braksome(cuts)) {
        int64_t k = cuts.front();
        Head h = loadhead(precbind(braktail(cuts, norm)));
        if (!h.some) continue;
        std::string bare = namenude(h.name);
        if (loadkept(bare)) {
            e.position = base + k + 1;
            e.type = "Built";
            e.message = "Built in function [" + bare + "] cannot be re-defined.";
            return e;
        }
        if (h.hollow) {
            oath[bare] = Term(unittext)(h.body);
            bike[bare] = 1;
        } else {
            oath[bare] = h.body;
            bike.erase(bare);
        }
    }
    return e;
}
