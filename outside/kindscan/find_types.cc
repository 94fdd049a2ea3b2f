// FindTypes over a word-to-type table: the one source of both type-detection
// stand-ins. Each library compiles it with its own table location:
// TYPE_TABLE_ENV names the environment variable, TYPE_TABLE_DEFAULT the
// bundled sample table used when the variable is unset.
#include <cstring>

#include "outside/kindscan/type_table.h"

#if !defined(TYPE_TABLE_ENV) || !defined(TYPE_TABLE_DEFAULT)
#error "TYPE_TABLE_ENV and TYPE_TABLE_DEFAULT must be defined"
#endif

extern "C" int FindTypes(const char* word, char* types, int capacity, int flags) {
  (void)flags;
  if (word == nullptr) return outside::WriteTypes("", types, capacity);
  const outside::TypeTable& table =
      outside::TableFromEnvironment(TYPE_TABLE_ENV, TYPE_TABLE_DEFAULT);
  return outside::WriteTypes(table.Find(std::string_view(word, std::strlen(word))), types,
                             capacity);
}
