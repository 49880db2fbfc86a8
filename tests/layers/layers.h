// The direction of the tree's includes: every module sits in a layer folder,
// and includes only modules of its own layer or of the layers below it. The
// layers are the folders named in order, the lowest first; a source at the
// top of the tree (the entry point) stands above them all, and the unlinked
// folders above that, so that nothing else may include an unlinked module.
// Modules are paths without their extension (a header and its source are
// one module), and their includes must not form a cycle either. Used by the
// layercheck program, which the test run calls on the tree, and by its test.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

namespace fs = std::filesystem;

// What the check found: each fault one line, and the includes between two
// different layers counted, by the names of their layers.
struct Findings {
    std::vector<std::string> faults;
    std::map<std::pair<std::string, std::string>, size_t> edges;
    size_t modules = 0;
    size_t includes = 0;
};

// The path of an include line's quoted file, or "" for any other line.
inline std::string includedpath(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

inline std::string modulename(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

inline std::string folderof(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The check of the tree at root: layered are the folders of order, lowest
// first; unlinked are the folders above everything. Only the top folders
// those name, and the sources at the top of the tree, are read.
inline Findings check(const fs::path& root, const std::vector<std::string>& order,
                      const std::vector<std::string>& unlinked) {
    Findings out;
    const std::string toplevel = "the top of the tree";
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
    rank[""] = order.size();
    for (const std::string& folder : unlinked) rank[folder] = order.size() + 1;
    auto layername = [&](const std::string& folder) { return folder.empty() ? toplevel : folder; };

    // The sources: those at the top, and every one under the top folders.
    std::set<std::string> tops;
    for (const auto& folder : order) tops.insert(folder.substr(0, folder.find('/')));
    for (const auto& folder : unlinked) tops.insert(folder.substr(0, folder.find('/')));
    auto source = [](const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; };
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_regular_file() && source(entry.path())) files.push_back(entry.path().filename().string());
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && source(entry.path()))
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, std::set<std::string>> graph;
    std::set<std::string> modules;
    for (const std::string& file : files) {
        std::string folder = folderof(file);
        auto mine = rank.find(folder);
        if (mine == rank.end()) {
            out.faults.push_back(file + ": its folder " + folder + " is no layer");
            continue;
        }
        std::string module = modulename(file);
        modules.insert(module);
        std::ifstream in(root / file);
        std::string line;
        for (size_t number = 1; std::getline(in, line); ++number) {
            std::string target = includedpath(line);
            if (target.empty()) continue;
            ++out.includes;
            std::string where = file + ":" + std::to_string(number) + ": ";
            if (!fs::is_regular_file(root / target)) {
                out.faults.push_back(where + "includes " + target + ", which is no file of the tree");
                continue;
            }
            auto theirs = rank.find(folderof(target));
            if (theirs == rank.end()) {
                out.faults.push_back(where + "includes " + target + ", which is in no layer");
                continue;
            }
            if (theirs->second > mine->second) {
                out.faults.push_back(where + "includes " + target + ": " + layername(theirs->first) +
                                     " is above " + layername(folder));
                continue;
            }
            if (theirs->first != folder) ++out.edges[{layername(folder), layername(theirs->first)}];
            std::string other = modulename(target);
            if (other != module) graph[module].insert(other);
        }
    }
    out.modules = modules.size();

    // Cycles: the strongly connected components of more than one module.
    std::map<std::string, size_t> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onstack;
    size_t next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onstack.insert(v);
        for (const std::string& w : graph[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onstack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        for (;;) {
            std::string w = stack.back();
            stack.pop_back();
            onstack.erase(w);
            component.push_back(w);
            if (w == v) break;
        }
        if (component.size() < 2) return;
        std::sort(component.begin(), component.end());
        std::string text = "include cycle:";
        for (const std::string& m : component) text += " " + m;
        out.faults.push_back(text);
    };
    for (const std::string& m : modules)
        if (!index.count(m)) visit(m);
    return out;
}

}  // namespace layers
