#include "term/eval/machine.h"

#include "term/eval/state.h"
#include "term/graph/tables.h"

#ifndef ZORV_PLAIN_STEPS
bool fastmode = true;
#endif

Machine mach;

void HeadMemos::fresh() {
    memos.clear();
    count = 0;
    bytes.fill(0);
    texts.clear();
    // Stamp 0 is never current: a new leaf's memo word reads 0.
    if (++stamp == 0) stamp = 1;
}

namespace {

// T's own definition, \a\b\b a, with T no builtin and its leaf of arity 2.
bool swapsane() {
    if (regstabl().count("T")) return false;
    Node* t = kontswap().n;
    nodetags(t);
    if (nodegeta(t) != 2 || !nodecurt(t)) return false;
    Oath& oath = bothoath();
    auto iter = oath.find("T");
    if (iter == oath.end()) return false;
    Node* h = iter->second.n;
    if (nodeform(h) != formlamb) return false;
    Node* a = noderght(nodeleft(h));
    h = noderght(h);
    if (nodeform(h) != formlamb) return false;
    Node* b = noderght(nodeleft(h));
    h = noderght(h);
    if (nodegetu(h) || !nodegetu(a) || !nodegetu(b)) return false;
    char x = nodefirst(a), y = nodefirst(b);
    if (x < 'a' || x > 'z' || y < 'a' || y > 'z' || x == y) return false;
    return nodewhole(a, x) && nodewhole(b, y) && nodewhole(nodeleft(h), y) && nodewhole(noderght(h), x);
}

}  // namespace

MachineRun::MachineRun() {
    if (mach.depth++ > 0) return;
    bothoath().held = true;
    if (!fastmode) return;
    // The arities and memos of the shortcuts: what the tables say now.
    mach.arities.fill(0);
    tagsknown = mach.arities.data();
    HeadMemos& memos = mach.memos;
    memos.fresh();
    memos.rowfirst.fill(false);
    for (const auto& row : regstabl())
        if (!row.first.empty()) memos.rowfirst[static_cast<unsigned char>(row.first[0])] = true;
    memos.swap = swapsane();
}

MachineRun::~MachineRun() {
    int depth = --mach.depth;
    if (depth == 0) {
        tagsknown = nullptr;
        bothoath().held = false;
        return;
    }
    // A nested run closes: what it left running (after a cycle) goes back to
    // not evaluated.
    Bike& bike = bothbike();
    for (auto it = mach.owners.begin(); it != mach.owners.end();) {
        if (it->second > depth) {
            auto bite = bike.find(it->first);
            if (bite != bike.end() && bite->second == 0) bike.erase(bite);
            it = mach.owners.erase(it);
        } else {
            ++it;
        }
    }
}
