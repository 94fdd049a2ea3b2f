// A read error where an input ends. See read_error.h.
#include "pipeline/common/read_error.h"

namespace pipeline {

bool EndedInReadError(const platform::TextFile& file, std::string_view file_name,
                      std::ostream& out) {
  if (!file.HasError()) return false;
  out << "Viga faili " << file_name << " lugemisel\n";
  return true;
}

}  // namespace pipeline
