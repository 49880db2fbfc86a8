#include "load/cells.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "term/base/stops.h"

void bothwipe(void* buffer, int64_t s) {
    SURE(s >= 0, "s>=0");
    if (s) std::memset(buffer, 0, size_t(s));
}

void bothecho(std::string text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    bothkeep();
}

std::string& bothline() {
    static std::string line;
    if (line.empty()) {
        line.assign(65536, '\n');
        line[0] = 'Z';
    }
    return line;
}

void* bothmine() {
    static unsigned char cell[4] = {1, 0, 1, 0};
    return cell;
}

void* bothnext() {
    static int64_t cell = 0;
    return &cell;
}

void* bothpntr() {
    static int32_t cell = -1;
    return &cell;
}

void* bothtake() {
    static void* cell = std::calloc(1, 8);
    return cell;
}
