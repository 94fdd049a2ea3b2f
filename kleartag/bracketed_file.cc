// See bracketed_file.h.
#include "kleartag/bracketed_file.h"

namespace kleartag {
namespace {

// How many trailing characters of the name are searched for the '.'.
constexpr std::size_t kSuffixSearchLength = 7;

}  // namespace

std::string BracketedFileName(std::string_view input_name) {
  std::size_t from =
      input_name.size() > kSuffixSearchLength ? input_name.size() - kSuffixSearchLength : 0;
  std::size_t dot = input_name.find('.', from);
  std::string name(dot == std::string_view::npos ? input_name : input_name.substr(0, dot + 1));
  name += "sul";
  return name;
}

}  // namespace kleartag
