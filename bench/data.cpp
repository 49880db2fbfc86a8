// Times the walks over a long data value, the work under every text a
// program prints or parses: a list of a million items built by joining one
// item at a time, then flattened, measured, compared, indexed, turned into
// its cell list and normal form, and released.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "term/graph/annotate.h"
#include "text/values/cards.h"
#include "text/values/data.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F>
auto timed(const char* what, F f) {
    auto start = std::chrono::steady_clock::now();
    auto result = f();
    std::printf("%-28s %.4f s\n", what, seconds_since(start));
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    long items = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::string a = cardbook().at("a");
    Term list = timed("join", [&] {
        Term l("[]");
        for (long i = 0; i < items; ++i) l = selfmate(l, Term(i % 3 == 2 ? "[xy]" : a));
        shotsane(l);
        return l;
    });
    timed("size", [&] { return shotrank(list); });
    Term flat = timed("flatten", [&] { return shotflat(list); });
    timed("count items", [&] { return shotspan(flat); });
    bool less = timed("compare pair with text", [&] { return shotless(list, flat) || shotless(flat, list); });
    timed("index the text (-n)", [&] { return shotwith(-items, Term("[z]"), flat); });
    timed("index the pairs (0)", [&] { return shotwith(0, Term("[z]"), list); });
    timed("cells of the text", [&] { return shotjays(flat); });
    timed("cells of the pairs", [&] { return shotjays(list); });
    timed("normal form, flat", [&] { return shotlots(flat); });
    Term grouped = shothull(shotbody(flat) + "[xy][[q]]");
    timed("normal form, split", [&] { return shotlots(grouped); });
    timed("reverse", [&] { return shotroll(flat); });
    timed("release", [&] {
        list = Term("[]");
        flat = Term("[]");
        grouped = Term("[]");
        return 0;
    });
    if (less) std::printf("MISMATCH: the pair and its flat text differ\n");
    return less ? 1 : 0;
}
