// The character classes of "chars.ini", named by one class letter each.
#include "analyser/engine.h"

namespace sanvik {

// Looks the file up; the table itself is not read yet.
void Engine::load_char_classes() { resolve_data_file("chars.ini"); }

}  // namespace sanvik
