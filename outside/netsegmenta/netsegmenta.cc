// The C interface of the netsegmenta stand-in: one syllabification per word,
// from the rule-based syllabifier.
#include "outside/netsegmenta/netsegmenta.h"

#include <cstring>
#include <new>

#include "outside/netsegmenta/syllabifier.h"

namespace {

// The longest word the interface accepts, without its NUL.
constexpr size_t kMaxWordBytes = 255;

}  // namespace

extern "C" syllabifyResult* syllabify(const char* word) {
  if (word == nullptr) return nullptr;
  size_t length = strnlen(word, kMaxWordBytes + 1);
  if (length == 0 || length > kMaxWordBytes) return nullptr;
  outside::Syllabification s = outside::SyllabifyWord(std::string_view(word, length));
  syllabifyResult* node = new (std::nothrow) syllabifyResult;
  if (node == nullptr) return nullptr;
  if (s.text.size() > sizeof node->text) {
    delete node;
    return nullptr;
  }
  // The text fills the field; a text of exactly 128 bytes has no NUL.
  std::memset(node->text, 0, sizeof node->text);
  std::memcpy(node->text, s.text.data(), s.text.size());
  node->count = s.count;
  node->next = nullptr;
  return node;
}

extern "C" void deleteResults(syllabifyResult* head) {
  while (head != nullptr) {
    syllabifyResult* next = head->next;
    delete head;
    head = next;
  }
}
