// The packed "lemma.dic" and the plain "kasutaja.dic" (see
// lemma_dictionary.h), and the load step that reads both into the engine's
// lemma tree.
#include "analyser/lemma_dictionary.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "analyser/engine.h"
#include "platform/data_lines.h"

namespace sanvik {

namespace {

// The largest count a count byte can hold: bytes below 0x20.
constexpr size_t kMaxCount = 0x1F;

// The file buffer of the packed reader.
constexpr size_t kPackedReadBuffer = 4096;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
  return s;
}

}  // namespace

bool LemmaUnpacker::Feed(std::string_view bytes) {
  if (ended_) return false;
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b == kPackedEndOfFile) {
      ended_ = true;
      return false;
    }
    if (b >= 0x20) {
      current_.push_back(ch);
      continue;
    }
    const size_t take = std::min<size_t>(b, previous_.size());
    current_.append(previous_, previous_.size() - take, take);
    on_entry_(current_);
    previous_.swap(current_);
    current_.clear();
  }
  return true;
}

void unpack_lemma_dictionary(std::string_view bytes, LemmaTree& tree) {
  LemmaUnpacker unpacker([&tree](std::string_view entry) { apply_dictionary_line(entry, tree); });
  unpacker.Feed(bytes);
}

bool read_packed_lemma_file(const std::string& path, LemmaTree& tree) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  LemmaUnpacker unpacker([&tree](std::string_view entry) { apply_dictionary_line(entry, tree); });
  char buffer[kPackedReadBuffer];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    if (!unpacker.Feed(std::string_view(buffer, n))) break;
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return !failed;
}

bool read_user_dictionary(const std::string& path, LemmaTree& tree) {
  std::optional<std::vector<std::string>> lines = platform::ReadDataLines(path);
  if (!lines) return false;
  for (const std::string& line : *lines) apply_dictionary_line(TrimBlanks(line), tree);
  return true;
}

bool LemmaPacker::Add(std::string_view entry) {
  for (char ch : entry) {
    if (static_cast<unsigned char>(ch) < 0x20) return false;
  }
  size_t shared = 0;
  const size_t limit = std::min({entry.size(), previous_.size(), kMaxCount});
  while (shared < limit &&
         entry[entry.size() - 1 - shared] == previous_[previous_.size() - 1 - shared]) {
    ++shared;
  }
  if (shared == kPackedEndOfFile) --shared;  // 26 would end the file
  bytes_.append(entry.substr(0, entry.size() - shared));
  bytes_.push_back(static_cast<char>(shared));
  previous_.assign(entry);
  ++entry_count_;
  return true;
}

// A "lemma.dic" that exists but cannot be read leaves the tree empty, or
// holding what was read before a read error; the load goes on with
// "kasutaja.dic" all the same. Without "lemma.dic" the user dictionary is
// not read at all.
void Engine::load_lemma_dictionary() {
  if (!lemma_tree.empty()) free_lemma_tree();
  const std::string packed = resolve_data_file("lemma.dic");
  if (packed.empty()) return;
  log_message("... pakin lahti ja ehitan puu");
  read_packed_lemma_file(packed, lemma_tree);
  const std::string user = resolve_data_file("kasutaja.dic");
  if (user.empty()) return;
  read_user_dictionary(user, lemma_tree);
}

}  // namespace sanvik
