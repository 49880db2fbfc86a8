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
// end alike: the same error record and report, and the same value (an
// integer, or the value a Range record shows) with the same graph and
// reference counts on it and on every definition left. Each run must leave
// as many nodes live as it found.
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

// The rows taken out, gathered as fence takes them.
inline std::set<std::string, std::less<>>& fencedrows() {
    static std::set<std::string, std::less<>> rows;
    return rows;
}

inline void fence(BuiltinTable& table) {
    for (auto it = table.begin(); it != table.end();) {
        if (purerows().count(it->first)) {
            ++it;
        } else {
            fencedrows().insert(it->first);
            it = table.erase(it);
        }
    }
}

inline bool knowntype(const std::string& type) {
    static const std::set<std::string> types = {"Match", "Comma", "Built", "Place", "Alive", "Arity",
                                                "Funky", "Local", "Cycle", "Range"};
    return types.count(type) != 0;
}

// What one run leaves: its fault, the error record and report, the graphs
// of its value and of every definition, and the nodes it left live.
struct Outcome {
    std::string fault;
    std::string ending;
    bool spent = false;    // the step bound ended it
    bool valued = false;   // it ended in a value: an integer, or a Range record's
    bool fenced = false;   // the checker stopped it at a row taken out
    bool stepped = false;  // it took a step: loading and checking let it run
    int64_t leaked = 0;    // nodes live after the run less those live before it
};

inline Outcome runonce(const std::string& text, int64_t fuel) {
    static char name0[] = "zorv", name1[] = "program.zv";
    static char* argv[] = {name0, name1, nullptr};
    Outcome out;
    size_t before = nodelive();
    {
        fence(loadinit());
        mach.fuel = fuel;
        Term value;
        Error e = loadtext(0, text);
        bool ran = !notesome(e);
        if (ran) e = loadmain(argv, &value);
        out.spent = mach.fuel < 0;
        out.stepped = mach.fuel != fuel;
        if (notesome(e)) {
            if (!knowntype(e.type)) out.fault = "error of type " + e.type;
            else if (noteshow(e).empty()) out.fault = "empty report";
            out.ending = e.type + "|" + e.name + "|" + std::to_string(e.position) + "|" + e.message + "|" + noteshow(e);
            out.valued = ran && e.type == "Range";
            out.fenced = e.type == "Alive" && fencedrows().count(e.name) != 0;
        } else {
            value = loadrslt();
            if (!ntgrsane(value)) out.fault = "a result that is no integer";
            out.valued = true;
        }
        std::unordered_map<Node*, size_t> seen;
        if (out.valued) {
            out.ending += "\nvalue ";
            graphs::graphtext(value.n, out.ending, seen);
        }
        for (const auto& [name, body] : bothoath()) {
            out.ending += "\n" + name + " ";
            graphs::graphtext(body.n, out.ending, seen);
        }
    }
    // Nothing of this run stays for the next one.
    bothoath().clear();
    bothbike().clear();
    bothsyms().clear();
    out.leaked = int64_t(nodelive()) - int64_t(before);
    return out;
}

// One run that must leave live exactly the nodes it found. The first run
// of a program may fill a process-wide cache for good (a leaf made once
// and kept), so a run that leaves another count runs again: the second
// finds every cache it needs filled, and a leak shows in it as in the first.
inline Outcome runclean(const std::string& text, int64_t fuel) {
    Outcome out = runonce(text, fuel);
    if (out.leaked == 0) return out;
    out = runonce(text, fuel);
    if (out.leaked != 0 && out.fault.empty())
        out.fault = std::to_string(out.leaked) + " more nodes live after the run than before it";
    return out;
}

// Plain steps may take this many times the steps of the loop with its
// shortcuts, which take several at once.
constexpr int64_t plainfactor = 64;

// How a program was checked: by its value and the counts on it and on
// every definition, by its error record and report (and the definitions)
// after it ran or after loading or checking stopped it, or on its nodes
// alone, since the step bound ended it or it calls a row taken out (and so
// never ran).
enum class Basis { value, report, unrun, spent, fenced };

struct Verdict {
    std::string fault;
    Basis basis = Basis::report;
};

// The program run within fuel steps, and again on plain steps alone when
// it ends within them: "" for fault when both runs end alike and neither
// leaves a node live.
inline Verdict judge(const std::string& text, int64_t fuel) {
    Outcome fast = runclean(text, fuel);
    Verdict verdict;
    verdict.basis = fast.spent    ? Basis::spent
                    : fast.fenced ? Basis::fenced
                    : fast.valued ? Basis::value
                    : fast.stepped ? Basis::report
                                   : Basis::unrun;
    if (!fast.fault.empty()) verdict.fault = (fastmode ? "shortcuts: " : "plain steps: ") + fast.fault;
    if (!fast.fault.empty() || fast.spent || fast.fenced) return verdict;
#ifndef ZORV_PLAIN_STEPS
    fastmode = false;
    Outcome plain = runclean(text, fuel * plainfactor);
    fastmode = true;
    if (!plain.fault.empty()) verdict.fault = "plain steps: " + plain.fault;
    else if (plain.spent) verdict.fault = "plain steps never end where the shortcuts do";
    else if (plain.ending != fast.ending)
        verdict.fault = "the shortcuts and plain steps end apart:\n" + fast.ending + "\n" + plain.ending;
#endif
    return verdict;
}

inline std::string check(const std::string& text) { return judge(text, fuelsteps).fault; }

}  // namespace wholeprog
