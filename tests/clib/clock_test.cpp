/*
 * Calls the time rows through callrow, as a program's terms would, and checks the answer, errno
 * and the memory the row was given. The fixture pins the zone to UTC, so local and universal
 * results can be compared with fixed numbers. Records are raw bytes whose nine calendar fields are
 * 32-bit integers from offset 0, written by Record::set and read back by fields(). The tests tell
 * three outcomes apart: a result, a failure value with errno set, and "Z" with errno untouched for
 * an argument of the wrong kind.
 */
#include "clib/clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// Every case runs in universal time, whatever the machine's zone is.
class TimeBindings : public testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // gave. An unset TZ is kept as nullopt, so that TearDown can tell it from one set to an
        // empty text.
        saved = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (saved) setenv("TZ", saved->c_str(), 1);
        else unsetenv("TZ");
        // The library keeps the zone it last read, so the restored TZ has to be applied here or
        // later tests could still run in UTC.
        tzset();
    }
    std::optional<std::string> saved;
};

// A calendar record as programs lay it out, with guard bytes after it that
// no call may touch.
struct Record {
    static constexpr size_t guard = 20;
    unsigned char bytes[timesize + guard];
    Record() { std::memset(bytes, 0xA5, sizeof bytes); }
    int32_t get(int k) const {
        int32_t v;
        std::memcpy(&v, bytes + 4 * k, 4);
        return v;
    }
    // Writes from field 0 on and leaves whatever lies after the given fields as it was. There is
    // no bounds check, so callers pass at most the nine fields.
    void set(std::vector<int32_t> fields) {
        for (size_t k = 0; k < fields.size(); ++k) std::memcpy(bytes + 4 * k, &fields[k], 4);
    }
    bool guarded() const {
        for (size_t i = timesize; i < sizeof bytes; ++i)
            if (bytes[i] != 0xA5) return false;
        return true;
    }
    Term addr() { return addrterm(bytes); }
};

// The nine fields of a record at an address, in their order.
std::vector<int32_t> fields(const unsigned char* p) {
    std::vector<int32_t> out(9);
    for (int k = 0; k < 9; ++k) std::memcpy(&out[k], p + 4 * k, 4);
    return out;
}

TEST_F(TimeBindings, TimeReadsTheClockAndStoresItWhenAsked) {
    int64_t before = std::time(nullptr);
    Term now = callrow("time", {Term("0")});
    EXPECT_LE(before, ntgrlong(now));
    EXPECT_LE(ntgrlong(now), std::time(nullptr));
    // Starts at -1, which no current clock reading equals, so a call that stored nothing would
    // fail the comparisons below.
    int64_t cell = -1;
    Term stored = callrow("time", {addrterm(&cell)});
    EXPECT_EQ(ntgrlong(stored), cell);
    EXPECT_LE(before, cell);
    EXPECT_EQ(callrow("time_t", {}).u(), "8");
}

TEST_F(TimeBindings, BrokenDownTimesUseTheRecordLayout) {
    struct Case {
        const char* row;
        int64_t time;
        std::vector<int32_t> fields;  // sec min hour mday mon year wday yday isdst
    };
    // Months and days of the year count from 0 and years from 1900: 1234567890 is 13 February
    // 2009, giving month 1, year 109 and day of the year 31 + 12 = 43. Time -1 is the last second
    // of 1969, so negative times must be broken down too.
    const Case cases[] = {
        {"gmtime", 0, {0, 0, 0, 1, 0, 70, 4, 0, 0}},
        {"gmtime", 1234567890, {30, 31, 23, 13, 1, 109, 5, 43, 0}},
        {"localtime", 1234567890, {30, 31, 23, 13, 1, 109, 5, 43, 0}},
        {"gmtime", -1, {59, 59, 23, 31, 11, 69, 3, 364, 0}},
    };
    for (const Case& c : cases) {
        Term record = callrow(c.row, {addrterm(&c.time)});
        ASSERT_NE(termaddr(record), nullptr) << c.row << " " << c.time;
        EXPECT_EQ(fields(termaddr(record)), c.fields) << c.row << " " << c.time;
    }
    // Both answer the one shared record, which the next call overwrites.
    int64_t zero = 0, later = 86400;
    Term first = callrow("gmtime", {addrterm(&zero)});
    Term second = callrow("localtime", {addrterm(&later)});
    EXPECT_EQ(termaddr(first), termaddr(second));
    // The first call was given time 0, day 1 of the month. Day 2 shows that the second call, for
    // 86400, wrote over the same record.
    EXPECT_EQ(fields(termaddr(first))[3], 2);
    // An unaligned time value is read as well.
    unsigned char cell[9] = {};
    std::memcpy(cell + 1, &later, 8);
    EXPECT_EQ(fields(termaddr(callrow("gmtime", {addrterm(cell + 1)})))[3], 2);
}

TEST_F(TimeBindings, TimesBeyondTheCalendarAndNullAddresses) {
    // 2^62 seconds is roughly 146 thousand million years, far more than a 32-bit year field can
    // count.
    int64_t huge = int64_t(1) << 62;
    for (const char* row : {"gmtime", "localtime", "ctime"}) {
        errno = 0;
        EXPECT_EQ(callrow(row, {addrterm(&huge)}).u(), "0") << row;
        EXPECT_NE(errno, 0) << row;  // the library's cause
    }
    for (const char* row : {"gmtime", "localtime", "ctime", "asctime"}) {
        errno = 0;
        EXPECT_EQ(callrow(row, {Term("0")}).u(), "0") << row;
        EXPECT_EQ(errno, EFAULT) << row;
    }
    errno = 0;
    // -1 is also the proper result for the last second of 1969, so only errno marks this as a
    // failure.
    EXPECT_EQ(ntgrlong(callrow("mktime", {Term("0")})), -1);
    EXPECT_EQ(errno, EFAULT);
}

TEST_F(TimeBindings, DateLines) {
    Record r;
    r.set({0, 0, 0, 1, 0, 70, 4, 0, 0});
    Term line = callrow("asctime", {r.addr()});
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(line)), "Thu Jan  1 00:00:00 1970\n");
    int64_t zero = 0;
    EXPECT_STREQ(reinterpret_cast<char*>(termaddr(callrow("ctime", {addrterm(&zero)}))),
                 "Thu Jan  1 00:00:00 1970\n");
    // A year the line cannot hold.
    r.set({0, 0, 0, 1, 0, INT32_MAX, 4, 0, 0});
    // INT32_MAX years after 1900 passes the 32-bit range once 1900 is added. The row answers null
    // with EOVERFLOW and, as checked below, leaves the guard bytes alone.
    errno = 0;
    EXPECT_EQ(callrow("asctime", {r.addr()}).u(), "0");
    EXPECT_EQ(errno, EOVERFLOW);
    EXPECT_TRUE(r.guarded());
}

TEST_F(TimeBindings, MktimeNormalisesTheRecordInPlace) {
    Record r;
    r.set({0, 0, 0, 32, 0, 70, 0, 0, 0});
    // 32 January becomes 1 February, 31 days after the epoch. The weekday and day of the year
    // passed in are ignored and worked out anew, so day of the year 0 comes back as 31.
    EXPECT_EQ(ntgrlong(callrow("mktime", {r.addr()})), 31 * 86400);
    EXPECT_EQ(fields(r.bytes), (std::vector<int32_t>{0, 0, 0, 1, 1, 70, 0, 31, 0}));
    EXPECT_TRUE(r.guarded());
    // Round trip through the shared record.
    int64_t t = 1234567890;
    Term shared = callrow("gmtime", {addrterm(&t)});
    EXPECT_EQ(ntgrlong(callrow("mktime", {shared})), t);
    // Out-of-range fields on both sides of a day.
    r.set({-1, 0, 0, 1, 0, 70, 0, 0, 0});
    // Here -1 is a real time: one second before 1970 borrows through minute, hour, day, month and
    // year.
    EXPECT_EQ(ntgrlong(callrow("mktime", {r.addr()})), -1);
    EXPECT_EQ(fields(r.bytes), (std::vector<int32_t>{59, 59, 23, 31, 11, 69, 3, 364, 0}));
}

TEST_F(TimeBindings, DifftimeIsAReal) {
    EXPECT_EQ(truereal(callrow("difftime", {Term("10"), Term("3")})), 7.0);
    EXPECT_EQ(truereal(callrow("difftime", {Term("3"), Term("10")})), -7.0);
    // K is read as the integer zero, so the difference is 0 - (-5) = 5.
    EXPECT_EQ(truereal(callrow("difftime", {Term("K"), ntgrleaf(-5)})), 5.0);
}

TEST_F(TimeBindings, StrftimeFormats) {
    Record r;
    r.set({5, 4, 3, 2, 0, 100, 0, 1, 0});
    char buffer[64];
    struct Case {
        Term format;
        size_t size;
        std::string text;  // "" when nothing fits
    };
    // The size counts the closing zero byte: "2000" needs 5, so sizes 1 and 4 answer 0. The "%j"
    // format holds five bytes with a zero in the middle and is read only up to it, and day of the
    // year 1 prints as 002 because %j counts from 1.
    const Case cases[] = {
        {crclinit("%Y-%m-%d %H:%M:%S"), sizeof buffer, "2000-01-02 03:04:05"},
        {Term("[%d]"), sizeof buffer, "[02]"},  // a data text keeps its brackets
        {crclinit(std::string("%j\0%Y", 5)), sizeof buffer, "002"},
        {crclinit("%Y"), 1, ""},
        {crclinit("%Y"), 4, ""},
        {crclinit("%Y"), 5, "2000"},
    };
    for (const Case& c : cases) {
        std::memset(buffer, 'x', sizeof buffer);
        Term n = callrow("strftime", {addrterm(buffer), ntrlleaf(c.size), c.format, r.addr()});
        EXPECT_EQ(n.u(), std::to_string(c.text.size())) << c.text;
        // When nothing fits, the buffer's contents are unspecified, so only the count of 0 is
        // checked.
        if (!c.text.empty()) {
            EXPECT_EQ(std::string(buffer), c.text);
        }
    }
    // The shared record keeps the zone of the record it was copied from.
    int64_t t = 0;
    Term shared = callrow("gmtime", {addrterm(&t)});
    EXPECT_EQ(callrow("strftime", {addrterm(buffer), Term("64"), crclinit("%Z %z"), shared}).u(), "9");
    EXPECT_STREQ(buffer, "GMT +0000");
    // Null buffer, format or record: nothing is written.
    for (int k = 0; k < 3; ++k) {
        std::vector<Term> args = {addrterm(buffer), Term("64"), crclinit("%Y"), r.addr()};
        // Maps k = 0, 1, 2 to arguments 0, 2 and 3, passing over the size at index 1, which is no
        // address.
        args[k == 0 ? 0 : k == 1 ? 2 : 3] = Term("0");
        errno = 0;
        EXPECT_EQ(callrow("strftime", args).u(), "0") << k;
        EXPECT_EQ(errno, EFAULT) << k;
    }
    EXPECT_TRUE(r.guarded());
}

TEST_F(TimeBindings, WrongKindsCallNothing) {
    struct Case {
        const char* name;
        std::vector<Term> args;
    };
    char buffer[8] = "keep";
    int64_t t = 0;
    // The 8-byte &t stands where a whole record is expected. That works only because another
    // argument in the same call is of the wrong kind and the row must refuse before reading any
    // record.
    const Case cases[] = {
        {"time", {crclinit("")}},
        {"localtime", {crclinit("x")}},
        {"gmtime", {Term("[0]")}},
        {"ctime", {Term("H")}},
        {"asctime", {realwrap(0)}},
        {"mktime", {Term("x")(Term("y"))}},
        {"difftime", {Term("1"), realwrap(1)}},
        {"difftime", {realwrap(1), Term("1")}},
        {"strftime", {Term("[b]"), Term("8"), crclinit("%Y"), addrterm(&t)}},
        {"strftime", {addrterm(buffer), realwrap(8), crclinit("%Y"), addrterm(&t)}},
        {"strftime", {addrterm(buffer), Term("8"), realwrap(0), addrterm(&t)}},
        {"strftime", {addrterm(buffer), Term("8"), crclinit("%Y"), crclinit("")}},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_EQ(callrow(c.name, c.args).u(), "Z") << c.name;
        EXPECT_EQ(errno, 0) << c.name;
    }
    EXPECT_STREQ(buffer, "keep");
}

}  // namespace
