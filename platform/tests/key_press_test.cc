#include "platform/key_press.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

// Standard input replaced by a pipe: one byte is read, and end of input
// returns at once instead of waiting for a terminal.
TEST(KeyPressTest, WithoutATerminalReadsOneByteOrReturnsAtEnd) {
  int saved = ::dup(STDIN_FILENO);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "xy", 2), 2);
  ::close(fds[1]);
  ::dup2(fds[0], STDIN_FILENO);
  ::close(fds[0]);
  EXPECT_EQ(ReadKeyPress(), 'x');
  EXPECT_EQ(ReadKeyPress(), 'y');
  EXPECT_EQ(ReadKeyPress(), -1);
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
}

}  // namespace
}  // namespace platform
