// What must hold when the whole interpreter meets any program text: loading,
// checking and running it ends with an integer or with an error record of a
// known type whose report renders, never with a crash. Built only with
// ZORV_FUZZING, whose evaluator stops after mach.fuel steps; before each run
// the rows that act on the machine or on raw addresses (processes, files,
// directories, sockets, memory words, the heap, C strings at addresses) are
// taken out of the table, so that nothing but a fault of the interpreter can
// stop it. Shared by the libFuzzer target and the corpus replay; answers ""
// or the first thing that failed. Each program runs twice, once with the
// step loop's shortcuts and once on plain steps alone, and both runs must
// end alike: the same error record and report, or the same value, with the
// same reference counts on it and on every definition left.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "builtins/table.h"
#include "load/definitions.h"
#include "load/prelude.h"
#include "load/report.h"
#include "load/run.h"
#include "numbers/integers.h"
#include "term/eval/eval.h"
#include "term/eval/machine.h"
#include "term/graph/tables.h"
#include "tests/term/graphs.h"

#ifndef ZORV_FUZZING
#error "the whole-program check needs the fuzzing build's step bound (ZORV_FUZZING)"
#endif

namespace wholeprog {

// Steps one program may take: enough for the seed programs' own work,
// small enough for thousands of runs a second.
constexpr int64_t fuelsteps = 50000;

// The rows a random program may call: they read and build values only.
// The pseudo-random rows are left out too, so that a run repeats.
inline const std::set<std::string, std::less<>>& purerows() {
    static const std::set<std::string, std::less<>> rows = {
        // comparison, identity and kinds; arithmetic; conversions
        "diff", "gteq", "less", "raws", "same", "tern", "type",
        "cent", "dash", "mult", "over", "plus", "powa", "wave",
        "init", "lord", "lots", "rank", "real", "rows",
        // element access, updating, slicing and joining
        "buck", "leaf", "left", "look", "rght", "cats", "cork", "flip", "into", "tail",
        // mathematics (frexp and modf store through an address)
        "abs", "acos", "asin", "atan", "ceil", "cos", "cosh", "erf", "erfc", "exp", "fabs", "floor",
        "labs", "log", "sin", "sinh", "sqrt", "tan", "tanh", "fmod", "hypot", "ldexp", "nextafter", "pow",
        // error numbers and the messages of error numbers
        "eacces", "ebadf", "econnaborted", "efault", "eintr", "einval", "eio", "emfile", "enfile",
        "enodev", "enomem", "enotsock", "enxio", "eopnotsupp", "eoverflow", "errno", "ewouldblock",
        "rand_max", "strerror", "gai_strerror",
        // character classes
        "isalnum", "isalpha", "isascii", "isblank", "isdigit", "isgraph", "islower", "isprint",
        "ispunct", "isspace", "isupper", "toascii", "tolower", "toupper",
        // sizes and constants, time differences, byte order
        "time_t", "difftime", "dir", "dirent", "sock_stream", "addrinfo", "af_unspec", "ai_passive",
        "fd_set", "htonl", "htons", "ntohl", "ntohs",
    };
    return rows;
}

inline void fence(BuiltinTable& table) {
    for (auto it = table.begin(); it != table.end();) {
        if (purerows().count(it->first)) ++it;
        else it = table.erase(it);
    }
}

inline bool knowntype(const std::string& type) {
    static const std::set<std::string> types = {"Match", "Comma", "Built", "Place", "Alive", "Arity",
                                                "Funky", "Local", "Cycle", "Range"};
    return types.count(type) != 0;
}

// What one run leaves: its fault, the error record and report, and the
// graphs of its value and of every definition.
struct Outcome {
    std::string fault;
    std::string ending;
    bool spent = false;  // the step bound ended it
};

inline Outcome runonce(const std::string& text, int64_t fuel) {
    static char name0[] = "zorv", name1[] = "program.zv";
    static char* argv[] = {name0, name1, nullptr};
    fence(loadinit());
    mach.fuel = fuel;
    Error e = loadtext(0, text);
    if (!notesome(e)) e = loadmain(argv);
    Outcome out;
    out.spent = mach.fuel < 0;
    if (notesome(e)) {
        if (!knowntype(e.type)) out.fault = "error of type " + e.type;
        else if (noteshow(e).empty()) out.fault = "empty report";
        out.ending = e.type + "|" + e.name + "|" + std::to_string(e.position) + "|" + e.message + "|" + noteshow(e);
    } else {
        Term value = loadrslt();
        if (!ntgrsane(value)) out.fault = "a result that is no integer";
        std::unordered_map<Node*, size_t> seen;
        out.ending = "value ";
        graphs::graphtext(value.n, out.ending, seen);
        for (const auto& [name, body] : bothoath()) {
            out.ending += "\n" + name + " ";
            graphs::graphtext(body.n, out.ending, seen);
        }
    }
    // Nothing of this run stays for the next one.
    bothoath().clear();
    bothbike().clear();
    bothsyms().clear();
    return out;
}

// Plain steps may take this many times the steps of the loop with its
// shortcuts, which take several at once.
constexpr int64_t plainfactor = 64;

inline std::string check(const std::string& text) {
    Outcome fast = runonce(text, fuelsteps);
#ifndef ZORV_PLAIN_STEPS
    if (!fast.fault.empty() || fast.spent) return fast.fault;
    fastmode = false;
    Outcome plain = runonce(text, fuelsteps * plainfactor);
    fastmode = true;
    if (!plain.fault.empty()) return "plain steps: " + plain.fault;
    if (plain.spent) return "plain steps never end where the shortcuts do";
    if (plain.ending != fast.ending)
        return "the shortcuts and plain steps end apart:\n" + fast.ending + "\n" + plain.ending;
#endif
    return fast.fault;
}

}  // namespace wholeprog
