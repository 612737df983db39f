// The native PASSWORD() against the server's documented values (the database tests compare it
// with a running server).
#include <gtest/gtest.h>

#include "script/runtime/service/ServerPassword.h"

namespace zr::runtime {
namespace {

TEST(ServerPassword, KnownValues) {
  EXPECT_EQ(NativeServerPassword("mypass"), "*6C8989366EAF75BB670AD8EA7A7FC1176A95CEF4");
  EXPECT_EQ(NativeServerPassword(""), "") << "the server hashes an empty text to an empty one";
}

}  // namespace
}  // namespace zr::runtime
