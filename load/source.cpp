#include "load/source.h"

#include "term/check.h"

int64_t posedual(std::string hero, int64_t init) {
    SURE(init >= 0, "init>=0");
    SURE(init < int64_t(hero.size()), "init<hero.size()");
    char c = hero[size_t(init)];
    if (c == '[' || c == ']') {
        int64_t step = c == '[' ? 1 : -1;
        int64_t depth = 0;
        for (int64_t i = init; i >= 0 && i < int64_t(hero.size()); i += step) {
            char d = hero[size_t(i)];
            if (d == '[' || d == ']') depth += (d == c) ? 1 : -1;
            if (depth == 0) return i;
        }
        return init;
    }
    return init;
}
