// Where the data files are found, the start-up log, and the fixed order in
// which the loaders run. The loaders themselves live beside the tables they
// fill (see the file list in engine.h).
//
// Lookup: first the folder named by "EST_MORPHO_DATA", then the current
// folder. Every lookup writes one line to the start-up log, which shares
// `output_buffer` with the answers and is read with the input "?".
#include <string>
#include <vector>

#include "analyser/engine.h"
#include "platform/data_lines.h"
#include "platform/files.h"

namespace sanvik {

namespace {

constexpr char kSeparator = '/';

}  // namespace

std::string Engine::data_folder_from_environment() const {
  if (!data_folder_variable_ || data_folder_variable_->empty()) return std::string();
  // The variable is read into a buffer of kDataFolderCapacity bytes. A value
  // that does not fit is not used at all: a folder cut short would name
  // some other folder, so the files are looked for in the current folder
  // instead.
  if (data_folder_variable_->size() > kDataFolderCapacity - 1) return std::string();
  std::string value = *data_folder_variable_ + kSeparator;
  // One left-to-right pass over non-overlapping pairs: "a//b" and "a/b/"
  // give the same folder, three separators in a row become two.
  std::string folder;
  folder.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    folder.push_back(value[i]);
    if (value[i] == kSeparator && i + 1 < value.size() && value[i + 1] == kSeparator) ++i;
  }
  return folder;
}

std::string Engine::in_current_folder(std::string_view path) const {
  if (current_folder_.empty() || (!path.empty() && path.front() == kSeparator)) {
    return std::string(path);
  }
  return current_folder_ + kSeparator + std::string(path);
}

std::string Engine::resolve_data_file(std::string_view name) {
  const std::string in_data_folder = data_folder + std::string(name);
  if (platform::FileExists(in_current_folder(in_data_folder))) {
    log_message("Avan: " + in_data_folder);
    return platform::OnDiskName(in_current_folder(in_data_folder));
  }
  if (platform::FileExists(in_current_folder(name))) {
    log_message("Avan jooksvast kataloogist: " + std::string(name));
    return platform::OnDiskName(in_current_folder(name));
  }
  log_message("Ei leia faili " + std::string(name));
  return std::string();
}

void Engine::log_message(std::string_view text) {
  output_buffer.append(text);
  output_buffer.append("\r\n");
}

void Engine::log_capacity(int capacity, int used) {
  log_message("... max " + std::to_string(capacity) + ", kasutatud " + std::to_string(used));
}

std::vector<std::string> Engine::data_file_lines(const std::string& path) {
  return platform::ReadDataLines(path).value_or(std::vector<std::string>());
}

void Engine::load_all_data() {
  data_folder = data_folder_from_environment();
  load_output_codes();           // "fcodes.ini"
  load_derivation_exceptions();  // "der.srt", else "der.exc"
  load_form_exceptions();        // "form.srt", else "form.exc" and "form2.exc"
  load_derivation_rules();       // "der-tab."
  load_form_table();             // "form-tab."
  clear_result_cache();
  load_apostrophe_endings();     // "yla-tab."
  load_first_parts();            // "osised.ls"
  load_part_lists();             // "tervik.ls", "indekl.ls", "osad.ls", "yh_verb.ls"
  load_lemma_dictionary();       // "lemma.dic", then "kasutaja.dic"
  load_char_classes();           // "chars.ini"
  load_short_tails();            // "fonoer.ls"
  load_rule_files();             // "erandid.ls", "reeglid.ls", "kompo.ls"
}

}  // namespace sanvik
