/*
 * A single switch gives the rank, and bytes outside it go to bothfail instead.
 */
#include "text/unlinked/punctuationranks.h"

#include "term/base/stops.h"

int64_t grssrule(unsigned char c) {
    switch (c) {
        case ' ':
        case '.': return 0;
        case ',': return 1;
        case ':': return 2;
        case ';': return 3;
        default: bothfail("grssrule");
    }
}
