/*
 * Checks that the fd_set row answers the size of the host's record and that seven related names
 * are absent from the table.
 */
#include "clib/descriptorsets.h"

#include <gtest/gtest.h>
#include <sys/select.h>

#include "tests/builtins/call.h"

namespace {

TEST(DescriptorSetBindings, SizeOfTheHostsRecord) {
    EXPECT_EQ(callrow("fd_set", {}).u(), ntgrleaf(int64_t(sizeof(fd_set))).u());
    for (const char* name : {"fd_add", "fd_clr", "fd_isset", "fd_zero", "select", "fdsetbytes", "fd_setsize"})
        EXPECT_FALSE(regstabl().count(name)) << name;
}

}  // namespace
