// One key press without echo, for the programs' "press a key" prompts.
#ifndef PLATFORM_KEY_PRESS_H_
#define PLATFORM_KEY_PRESS_H_

namespace platform {

// On a terminal: waits for one key, without echo, and returns its byte.
// When standard input is not a terminal: reads one byte, or returns -1 at
// once at end of input, so a run without a terminal never hangs.
int ReadKeyPress();

}  // namespace platform

#endif  // PLATFORM_KEY_PRESS_H_
