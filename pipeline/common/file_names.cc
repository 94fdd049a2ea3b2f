// Pipeline file names. See file_names.h.
#include "pipeline/common/file_names.h"

namespace pipeline {

std::string TextStem(std::string_view text_name) {
  return std::string(text_name.substr(0, text_name.find('.')));
}

std::string TextBaseName(std::string_view text_stem) {
  std::string name(kAnalysisFolder);
  name += text_stem;
  return name;
}

}  // namespace pipeline
