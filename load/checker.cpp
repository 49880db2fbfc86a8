#include "load/checker.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "load/binders.h"
#include "load/layout.h"
#include "load/namesets.h"
#include "load/printers.h"
#include "load/report.h"
#include "load/runlog.h"
#include "term/eval/rewrites.h"
#include "term/graph/annotate.h"
#include "term/graph/tables.h"
#include "text/bytes/nulswap.h"

namespace {

constexpr int64_t loadmaxparm = 10;
constexpr int64_t loadletters = 26;

// A report shows a name cut as a printed value is cut for a Range report
// (loadclip) and, in its message, at most playmost bytes of each name or
// piece of code (playclip), so that a long name cannot make the report many
// times its own size.
Error loaderror(std::string type, std::string name, std::string message) {
    Error e;
    e.type = std::move(type);
    e.name = loadclip(std::move(name));
    e.message = std::move(message);
    return e;
}

// Every element text of a name set, front to back.
std::vector<std::string> setstexts(Term set) {
    std::vector<std::string> out;
    while (set.p()) {
        out.push_back(set.q().u());
        set = set.r();
    }
    return out;
}

void passeach(Term (*rewrite)(Term)) {
    for (auto& entry : bothoath()) entry.second = rewrite(entry.second);
}

// Pass 4: named binders move onto the first letters no letter binder of the
// same body uses, in the byte order of the names.
Error passplace() {
    for (auto& [name, body] : bothoath()) {
        Term names = selfnams(body);
        Term letters = selfones(body);
        if (names.p()) bothblog("First " + name + ": " + selfprnt(body) + "\n");
        if (sortspan(names) + sortspan(letters) > loadletters)
            return loaderror("Place", name, "Place error in function " + playclip(name) + ".");
        for (const std::string& named : setstexts(names)) {
            for (char c = 'a'; c <= 'z'; ++c) {
                Term letter(std::string(1, c));
                if (sortseek(letters, letter)) continue;
                letters = sortstow(letters, letter);
                body = selfwrit(body, letter, named);
                break;
            }
        }
    }
    return Error();
}

// Pass 5: the definitions reachable from the main expression and the seeds
// stay; an unknown name reports the definition that mentioned it last.
Error passalive() {
    Oath& oath = bothoath();
    std::set<std::string> visited{""};
    std::map<std::string, std::string> pending{{"\\", ""}, {"{", ""}, {"_", ""}};
    for (const std::string& x : setstexts(selfrefs(oath[""]))) pending[x] = "";
    while (!pending.empty()) {
        auto first = pending.begin();
        std::string name = first->first;
        std::string from = first->second;
        pending.erase(first);
        visited.insert(name);
        auto found = oath.find(name);
        if (found == oath.end()) {
            SURE(oath.find(from) != oath.end(), "oath.find(from)!=oath.end()");
            std::string shown = addrnuls(name);
            return loaderror("Alive", shown,
                             "Alive [" + playclip(shown) + "] referenced by [" +
                                 (from.empty() ? "TOP" : playclip(from)) + "] but not defined.");
        }
        for (const std::string& x : setstexts(selfrefs(found->second)))
            if (!visited.count(x)) pending[x] = name;
    }
    for (auto it = oath.begin(); it != oath.end();) {
        if (visited.count(it->first)) ++it;
        else it = oath.erase(it);
    }
    return Error();
}

int64_t leadparms(Term t) {
    int64_t n = 0;
    while (t.p() && t.q().p() && t.q().q().t() == '\\') {
        ++n;
        t = t.r();
    }
    return n;
}

Error passarity() {
    for (auto& [name, body] : bothoath())
        if (leadparms(body) > loadmaxparm)
            return loaderror("Arity", name, "Arity of function " + playclip(name) + " may not exceed ten.");
    return Error();
}

void passintern() {
    bothsyms().clear();
    passeach(ternnode);
}

Error passfunky() {
    for (auto& [name, body] : bothoath()) {
        Term k = selffunk(body);
        if (!k.p()) continue;
        std::string message = "Funky key in expression " + selfprnt(k, playmost);
        if (!name.empty()) message += " in function " + playclip(name);
        return loaderror("Funky", "", message + ".");
    }
    return Error();
}

Error passlocal() {
    for (auto& [name, body] : bothoath()) {
        uint64_t m = selfscop(body);
        if (m == 0) continue;
        char letter = char('a' + __builtin_ctzll(m));
        if (name.empty()) return loaderror("Local", "", std::string("Local variable ") + letter + " unbound.");
        return loaderror("Local", name,
                         std::string("Local variable ") + letter + " unbound in function [" + playclip(name) + "].");
    }
    return Error();
}

}  // namespace

Error loadlint() {
    laysmake();
    passeach(sematick);
    passeach(semaunzp);
    for (Error (*pass)() : {passplace, passalive, passarity}) {
        Error e = pass();
        if (e.type != "Empty") return e;
    }
    passintern();
    for (Error (*pass)() : {passfunky, passlocal}) {
        Error e = pass();
        if (e.type != "Empty") return e;
    }
    return Error();
}
