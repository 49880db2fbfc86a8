// The interpreter's entry point: start-up, the command line, reading the
// program file, loading, checking and running it, and every exit status of
// the process. Only this file writes
// error reports and picks statuses; each phase hands back an Error record
// and stops at its first error.
#include <bit>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "load/definitions.h"
#include "load/files.h"
#include "load/prelude.h"
#include "load/report.h"
#include "load/run.h"
#include "numbers/integers.h"
#include "numbers/native.h"
#include "term/base/stops.h"

namespace {

// The longest program text read: far beyond any real program, it stops a
// path such as /dev/zero from being read without end.
constexpr size_t programmost = size_t(1) << 30;

// What the representations rely on: node words hold addresses and doubles
// in eight bytes, reals are IEEE-754 images read low byte first, and the
// bindings pass C ints and long longs at their widths.
bool bothsane() {
    return CHAR_BIT == 8 && sizeof(void*) == 8 && sizeof(double) == 8 && std::numeric_limits<double>::is_iec559 &&
           std::endian::native == std::endian::little && sizeof(int) == 4 && sizeof(long long) == 8 &&
           sizeof(int64_t) == 8 && sizeof(size_t) == 8;
}

bool bothseal() {
    SURE(bothsane(), "bothsane()");
    return true;
}

// Runs once, before the command line is looked at. Files need no binary
// mode here (nothing translates newlines) and the socket layer needs no
// start. A write to a closed pipe or socket must give the program an error
// result, never end the process. From here on, memory that runs out ends the
// process with one line, wherever the allocation was.
void bothinit() {
    bothseal();
    std::set_new_handler(bothheap);
    std::signal(SIGPIPE, SIG_IGN);
}

// The run from the command line to the status it ends with.
int bothrun(int argc, char** argv) {
    SURE(argc >= 1, "argu");
    if (argc < 2) {
        notesend(usagetext);
        return usagestatus;
    }
    std::string path = argv[1];
    // A path that opens but cannot be read, such as a directory, a text
    // longer than programmost or one that memory cannot hold, is reported
    // the same way as one that does not open.
    std::string text;
    if (!pathread(path, text, programmost)) {
        notesend(notestart(path));
        return errorstatus;
    }
    loadinit();
    Error e = loadtext(0, text);
    if (notesome(e)) {
        notesend(noteshow(e));
        return errorstatus;
    }
    e = loadmain(argv);
    if (notesome(e)) {
        notesend(noteshow(e));
        return errorstatus;
    }
    return int32_t(uint32_t(uint64_t(ntgrlong(loadrslt()))));
}

}  // namespace

// Output that could not be written changes the status whichever way the
// run ended.
int main(int argc, char** argv) {
    bothinit();
    return bothshut(bothrun(argc, argv));
}
