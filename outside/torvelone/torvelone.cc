// The exports of libtorvelone.so (see torvelone.h), bound to the stand-in's
// table and item split (pronunciation_table.h). The state lives in one
// process-wide engine: the table of the current text and the item list of
// the last chunk, which stays readable until the next call.
#include "outside/torvelone/torvelone.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "outside/torvelone/pronunciation_table.h"
#include "platform/data_lines.h"

namespace torvelone {
namespace {

// The environment variable that names the table; the bundled sample is the
// default.
constexpr char kTableVariable[] = "TORVELONE_TABLE";

class Engine {
 public:
  int Init() {
    Close();
    const char* from_env = std::getenv(kTableVariable);
    std::string path = from_env != nullptr && *from_env != '\0' ? from_env : TORVELONE_DEFAULT_TABLE;
    std::optional<std::string> contents = platform::ReadFileBytes(path);
    if (!contents) {
      std::fprintf(stderr, "torvelone: cannot read the table %s\n", path.c_str());
      return 1;
    }
    std::string error;
    table_ = PronunciationTable::Parse(*contents, &error);
    if (!table_) {
      std::fprintf(stderr, "torvelone: %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    return 0;
  }

  result_node* Analyse(const char* text) {
    texts_.clear();
    nodes_.clear();
    if (!table_ || text == nullptr) return nullptr;
    texts_ = SplitIntoItems(text, *table_);
    if (texts_.empty()) return nullptr;
    // The strings are complete before any pointer into them is taken.
    nodes_.resize(texts_.size());
    for (size_t i = 0; i < texts_.size(); ++i) {
      nodes_[i].next = i + 1 < texts_.size() ? &nodes_[i + 1] : nullptr;
      nodes_[i].reserved = nullptr;
      nodes_[i].text = texts_[i].data();
      nodes_[i].flags = TORVELONE_ITEM_USED;
    }
    return nodes_.data();
  }

  void Close() {
    table_.reset();
    texts_.clear();
    nodes_.clear();
  }

 private:
  std::optional<PronunciationTable> table_;
  std::vector<std::string> texts_;
  std::vector<result_node> nodes_;
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

}  // namespace
}  // namespace torvelone

extern "C" {

int InitLibraries(void) { return torvelone::TheEngine().Init(); }

result_node* Analyysi(const char* text, int32_t /*flags*/) {
  return torvelone::TheEngine().Analyse(text);
}

int CloseLibraries(void) {
  torvelone::TheEngine().Close();
  return 0;
}

}  // extern "C"
