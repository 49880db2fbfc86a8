// Checks the direction of the tree's includes (tests/layers/layers.h):
//   layercheck ROOT LAYER... --unlinked FOLDER...
// the layer folders the lowest first. Prints each fault and exits 1 when
// there is any; otherwise prints what it read and the includes between
// layers, and exits 0.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/layers/layers.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: layercheck ROOT LAYER... --unlinked FOLDER...\n");
        return 2;
    }
    std::vector<std::string> order, unlinked;
    bool above = false;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--unlinked") above = true;
        else (above ? unlinked : order).push_back(arg);
    }
    layers::Findings found = layers::check(argv[1], order, unlinked);
    for (const std::string& fault : found.faults) std::printf("%s\n", fault.c_str());
    if (!found.faults.empty()) {
        std::printf("layercheck: %zu faults\n", found.faults.size());
        return 1;
    }
    std::printf("layercheck: %zu modules, %zu includes: none points up, no cycle\n", found.modules, found.includes);
    for (const auto& [edge, count] : found.edges)
        std::printf("  %s -> %s: %zu\n", edge.first.c_str(), edge.second.c_str(), count);
    return 0;
}
