#include "builtins/table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Term echo(Term app) { return app; }

TEST(BuiltinTable, OneInstanceRefilledWhenEmpty) {
    BuiltinTable& table = regstabl();
    EXPECT_EQ(&table, &regstabl());
    BuiltinTable rows = table;
    table.clear();
    BuiltinTable& again = regstabl();
    EXPECT_EQ(&again, &table);
    ASSERT_EQ(again.size(), rows.size());
    for (const auto& [name, entry] : rows) {
        ASSERT_TRUE(again.count(name)) << name;
        EXPECT_EQ(again.at(name).arity, entry.arity) << name;
        EXPECT_EQ(again.at(name).code, entry.code) << name;
    }
    for (const auto& [name, entry] : again) {
        EXPECT_LE(entry.arity, regsmost) << name;
        EXPECT_NE(entry.code, nullptr) << name;
    }
}

TEST(BuiltinTable, RowsEnterOnce) {
    BuiltinTable table;
    regsputs(table, "zzone", 1, echo);
    regsputs(table, "zzseven", 7, echo);
    regsputs(table, "zznone", 0, echo);
    EXPECT_EQ(table.at("zzseven").arity, 7);
    EXPECT_EQ(table.at("zznone").arity, 0);
    EXPECT_EQ(table.begin()->first, "zznone");
    EXPECT_DEATH(regsputs(table, "zzone", 2, echo), "!table.count\\(name\\)");
    EXPECT_DEATH(regsputs(table, "zzbig", 8, echo), "arity>=0&&arity<=7");
    EXPECT_DEATH(regsputs(table, "zzlow", -1, echo), "arity>=0&&arity<=7");
    EXPECT_DEATH(regsputs(table, "zznull", 1, nullptr), "code");
}

TEST(BuiltinTable, ArgumentsInTheirPositions) {
    Term name("zz"), a("a"), b("b"), c("c");
    Term app = name(a, b, c);
    EXPECT_EQ(regsargu(app, 3, 1), a);
    EXPECT_EQ(regsargu(app, 3, 2), b);
    EXPECT_EQ(regsargu(app, 3, 3), c);
    EXPECT_EQ(regsargu(name(a), 1, 1), a);
    EXPECT_DEATH(regsargu(app, 3, 0), "k>=1&&k<=n");
    EXPECT_DEATH(regsargu(app, 3, 4), "k>=1&&k<=n");
}

}  // namespace
