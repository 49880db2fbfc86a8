#include "clib/clock.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "builtins/operands.h"
#include "clib/bindings.h"
#include "numbers/integers.h"
#include "numbers/reals.h"

namespace {

using enum Bindkind;

// The fields of the calendar record in their order, each a 32-bit int at
// four times its index.
constexpr int std::tm::*timefields[] = {
    &std::tm::tm_sec,  &std::tm::tm_min,  &std::tm::tm_hour, &std::tm::tm_mday, &std::tm::tm_mon,
    &std::tm::tm_year, &std::tm::tm_wday, &std::tm::tm_yday, &std::tm::tm_isdst,
};
static_assert(sizeof(timefields) / sizeof(timefields[0]) * sizeof(int32_t) == timesize);

// A program's record as the host's; the members it lacks are left empty.
// Records are read through memcpy, so any alignment works.
std::tm timeread(const void* record) {
    std::tm host{};
    auto* bytes = static_cast<const unsigned char*>(record);
    for (size_t k = 0; k < std::size(timefields); ++k) {
        int32_t field;
        std::memcpy(&field, bytes + 4 * k, sizeof field);
        host.*timefields[k] = field;
    }
    return host;
}

void timewrit(const std::tm& host, void* record) {
    auto* bytes = static_cast<unsigned char*>(record);
    for (size_t k = 0; k < std::size(timefields); ++k) {
        int32_t field = host.*timefields[k];
        std::memcpy(bytes + 4 * k, &field, sizeof field);
    }
}

// The record that localtime and gmtime answer, with the host's record it was
// copied from, whose time-zone members a formatted date of it still uses.
struct SharedTime {
    alignas(8) unsigned char record[timesize];
    std::tm host;
};

SharedTime& timeshared() {
    static SharedTime shared{};
    return shared;
}

std::time_t timevalu(const void* p) {
    std::time_t t;
    std::memcpy(&t, p, sizeof t);
    return t;
}

Term timetime(Term app) {
    if (!bindints(app, 1)) return opndfail();
    void* cell = bindpntr(app, 1, 1);
    std::time_t now = std::time(nullptr);
    if (cell) std::memcpy(cell, &now, sizeof now);
    return ntgrleaf(int64_t(now));
}

// Copies the library's record for the time at the argument's address into
// the shared record and answers its address; "0" when it cannot convert.
template <std::tm* (*convert)(const std::time_t*)>
Term timecalendar(Term app) {
    if (!bindints(app, 1)) return opndfail();
    const void* p = bindpntr(app, 1, 1);
    if (bindnull(p)) return bindaddr(nullptr);
    std::time_t t = timevalu(p);
    const std::tm* host = convert(&t);
    if (!host) return bindaddr(nullptr);
    SharedTime& shared = timeshared();
    shared.host = *host;
    timewrit(*host, shared.record);
    return bindaddr(shared.record);
}

Term timectime(Term app) {
    if (!bindints(app, 1)) return opndfail();
    const void* p = bindpntr(app, 1, 1);
    if (bindnull(p)) return bindaddr(nullptr);
    std::time_t t = timevalu(p);
    return bindaddr(std::ctime(&t));
}

Term timeasctime(Term app) {
    if (!bindints(app, 1)) return opndfail();
    const void* p = bindpntr(app, 1, 1);
    if (bindnull(p)) return bindaddr(nullptr);
    std::tm host = timeread(p);
    return bindaddr(std::asctime(&host));
}

// The fields are brought into range and written back, the day of the week
// and of the year filled in.
Term timemktime(Term app) {
    if (!bindints(app, 1)) return opndfail();
    void* p = bindpntr(app, 1, 1);
    if (bindnull(p)) return ntgrleaf(-1);
    std::tm host = timeread(p);
    std::time_t t = std::mktime(&host);
    timewrit(host, p);
    return ntgrleaf(int64_t(t));
}

Term timedifftime(Term app) {
    if (!bindints(app, 2)) return opndfail();
    std::time_t later = std::time_t(ntgrlong(regsargu(app, 2, 1)));
    std::time_t earlier = std::time_t(ntgrlong(regsargu(app, 2, 2)));
    return realwrap(std::difftime(later, earlier));
}

// A record that is still the shared one formats its time zone (%z, %Z) as
// the library's record it came from; any other has none of its own, and
// the library names the local zone.
Term timestrftime(Term app) {
    if (!bindsane(app, {ntgr, ntgr, text, ntgr})) return opndfail();
    char* to = static_cast<char*>(bindpntr(app, 4, 1));
    const char* form = bindtext(app, 4, 3);
    const void* p = bindpntr(app, 4, 4);
    if (bindnull(to) || bindnull(form) || bindnull(p)) return ntrlleaf(0);
    std::tm host = timeread(p);
    const SharedTime& shared = timeshared();
    if (p == shared.record) {
        host.tm_gmtoff = shared.host.tm_gmtoff;
        host.tm_zone = shared.host.tm_zone;
    }
    return ntrlleaf(std::strftime(to, bindsize(app, 4, 2), form, &host));
}

Term timetime_t(Term) { return ntgrleaf(int64_t(sizeof(std::time_t))); }

}  // namespace

void timerows(BuiltinTable& table) {
    regsputs(table, "time", 1, timetime);
    regsputs(table, "localtime", 1, timecalendar<std::localtime>);
    regsputs(table, "gmtime", 1, timecalendar<std::gmtime>);
    regsputs(table, "ctime", 1, timectime);
    regsputs(table, "asctime", 1, timeasctime);
    regsputs(table, "mktime", 1, timemktime);
    regsputs(table, "difftime", 2, timedifftime);
    regsputs(table, "strftime", 4, timestrftime);
    regsputs(table, "time_t", 0, timetime_t);
}
