// Helpers for the analyser's tests that build engines: a data folder and a
// current folder of their own, written by the test, the start-up log split
// into lines, and a way to ask words through the same buffer contract the
// exports use.
#ifndef ANALYSER_TESTS_ENGINE_TESTING_H_
#define ANALYSER_TESTS_ENGINE_TESTING_H_

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/engine.h"
#include "platform/testing/temp_dir.h"

namespace sanvik::testing {

// A small "fcodes.ini": two noun forms, the ma-infinitive, the number code
// with an empty form-4 text, comments of both kinds.
inline constexpr std::string_view kTestOutputCodes =
    "; form-2, form-3, internal, form-4\r\n"
    "@ also a comment\r\n"
    "\r\n"
    "sg_n,SG.NOM,sg-nom--,sg n\r\n"
    "sg_all,SG.ALL,sg-all--,sg all\r\n"
    "pl_p,PL.PAR,pl-par--,pl p\r\n"
    "ma,SUP,v-ma----,ma\r\n"
    "num,NUM,------xx,\r\n";

// A data folder and a current folder under one scratch folder. Files are
// written into either before the engine is built.
class EngineFolders {
 public:
  EngineFolders() {
    platform::testing::WriteBytes(data_folder() + "/.keep", "");
    platform::testing::WriteBytes(current_folder() + "/.keep", "");
  }

  std::string data_folder() const { return root_ / "data"; }
  std::string current_folder() const { return root_ / "current"; }

  void WriteData(const std::string& name, std::string_view bytes) const {
    platform::testing::WriteBytes(data_folder() + "/" + name, bytes);
  }
  void WriteCurrent(const std::string& name, std::string_view bytes) const {
    platform::testing::WriteBytes(current_folder() + "/" + name, bytes);
  }

  // An engine whose "EST_MORPHO_DATA" names the data folder (or is unset),
  // with the given outside services (none when null).
  std::unique_ptr<Engine> Build(bool with_variable = true,
                                OutsideServices* services = nullptr) const {
    EngineSetup setup;
    if (with_variable) setup.data_folder_variable = data_folder();
    setup.current_folder = current_folder();
    setup.outside_services = services;
    return std::make_unique<Engine>(setup);
  }

 private:
  platform::testing::TempDir root_;
};

// The lines of a start-up log (each ends in CR LF), without their CR LF.
inline std::vector<std::string> LogLines(std::string_view log) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = log.find("\r\n")) != std::string_view::npos; log.remove_prefix(end + 2)) {
    lines.emplace_back(log.substr(0, end));
  }
  return lines;
}

// Extra bytes behind the buffer's room; with the input's bytes past the
// size, they must never change.
inline constexpr std::size_t kGuardBytes = 16;
inline constexpr char kGuard = '\x7f';

struct Answer {
  std::string text;           // the buffer up to its first NUL
  bool guard_intact = true;   // no byte changed from (size mod 65536) on
};

// Calls `analyys` (or `tyybituvastus`) the way a host does.
inline Answer Ask(Engine& engine, std::string_view word, std::int32_t size = 65535,
                  bool types = false) {
  const std::size_t allowed = static_cast<std::uint32_t>(size) & 0xFFFFu;
  const std::size_t room = std::max(allowed, word.size() + 1);
  std::vector<char> buffer(room + kGuardBytes, kGuard);
  std::copy(word.begin(), word.end(), buffer.begin());
  buffer[word.size()] = '\0';
  const std::vector<char> original = buffer;
  if (types) {
    engine.tyybituvastus(buffer.data(), size);
  } else {
    engine.analyys(buffer.data(), size);
  }
  Answer answer;
  answer.text = std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
  answer.guard_intact = std::equal(buffer.begin() + static_cast<std::ptrdiff_t>(allowed), buffer.end(),
                                   original.begin() + static_cast<std::ptrdiff_t>(allowed));
  return answer;
}

inline std::string AskText(Engine& engine, std::string_view word) { return Ask(engine, word).text; }

}  // namespace sanvik::testing

#endif  // ANALYSER_TESTS_ENGINE_TESTING_H_
