/*
 * Tests and reads boolean leaves, and turns single bytes into strings or new leaves.
 */
#include "term/graph/booleans.h"

#include "term/base/stops.h"
#include "text/bytes/charclasses.h"

bool coolsane(Term p) { return p.t() == 'K' || p.t() == 'H'; }

void coolseal(Term p) { SURE(coolsane(std::move(p)), "coolsane(p)"); }

bool coolbool(Term p) {
    coolseal(p);
    // Past the seal, a first byte other than K must be H.
    return p.t() == 'K';
}

uint64_t coolcond(Term p, uint64_t v) { return coolbool(std::move(p)) ? v : 0; }

std::string coolstrn(unsigned char c) { return charcstr(c); }

Term coolwrap(unsigned char c) { return selflstr(charcstr(c)); }
