// One key press without echo. See key_press.h.
#include "platform/key_press.h"

#include <termios.h>
#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

int ReadOneByte() {
  unsigned char c;
  ssize_t n;
  // A read interrupted by a signal is retried, so only end of input or another error gives -1.
  do {
    n = ::read(STDIN_FILENO, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? c : -1;
}

}  // namespace

int ReadKeyPress() {
  if (!::isatty(STDIN_FILENO)) return ReadOneByte();
  termios saved;
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return ReadOneByte();
  termios raw = saved;
  // Without ICANON, and with VMIN 1 and VTIME 0, the read returns as soon as one byte arrives
  // instead of at a line end.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int c = ReadOneByte();
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return c;
}

}  // namespace platform
