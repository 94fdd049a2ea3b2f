// `load_char_classes`: the character classes of "chars.ini", read by the
// shared reader (common/char_classes.h) with the analyser's rules: class
// letters 'A'..'Z' and 0xC0..0xDE, and a missing or unreadable file is no
// error (the presets of C and W stand).
#include "analyser/engine.h"

namespace sanvik {

void Engine::load_char_classes() {
  char_classes.ApplyPresets();
  const std::string path = resolve_data_file("chars.ini");
  if (path.empty()) return;
  char_classes.LoadFile(path);
}

}  // namespace sanvik
