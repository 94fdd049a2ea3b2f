// One call's answer against the capacity of the caller's buffer: the
// engine stops collecting once nothing more can show, yet answers exactly
// the first bytes of the whole answer; and the worst rule lines cost work in
// proportion to the rule line, not to the rule line times its alternatives
// times the type parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "stress/engine.h"
#include "stress/tests/fake_outside.h"

namespace quolder {
namespace {

using platform::testing::TempDir;
using platform::testing::WriteBytes;
using testing::FakeOutside;

// `piece` `count` times, with `separator` between.
std::string Repeated(const std::string& piece, size_t count, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += (i > 0 ? separator : "") + piece;
  return text;
}

// An engine started on its own folder of data files.
struct StartedEngine {
  StartedEngine(const std::string& rules, const std::string& exceptions, size_t limit)
      : engine(outside, limit) {
    WriteBytes(dir / "chars.ini", "");
    WriteBytes(dir / "quolda.rul", rules);
    WriteBytes(dir / "quolda.era", exceptions);
    outside.SetTypes("kala", "17_S|22_S");
    std::optional<std::string> error = engine.Start(dir.path());
    EXPECT_FALSE(error.has_value()) << *error;
  }

  TempDir dir;
  FakeOutside outside;
  QuolderEngine engine;
};

TEST(QuolderAnswerLimitTest, CutAnswerIsTheStartOfTheWholeAnswer) {
  const std::string kPlainRules = "17\t.a\t2\t2\n22\t.a\t2\t1\n27\t.\t1\t1\n18\t.a\t2\t9/\n";
  struct Case {
    const char* what;
    std::string rules;
    std::string exceptions;
    std::string input;
    bool cut;  // the whole answer is longer than the limit
  } cases[] = {
      {"short answer", kPlainRules, "", "kala", false},
      {"many parts, short trace lines", kPlainRules, "", "kala " + Repeated("17", 100, "|"), false},
      {"many parts, the trace fills up", kPlainRules, "",
       "kala " + Repeated("17", 300, "|") + "|22", true},
      {"a new form after the trace is full",
       "17\t.a\t2\t" + Repeated("1", 3000, "/") + "/2\n", "", "kala 17", true},
      {"a new form in the last part", "17\t.a\t2\t" + Repeated("1", 100, "/") + "\n" + kPlainRules,
       "", "kala " + Repeated("17", 200, "|") + "|22", true},
      {"one form longer than the limit", "17\t.a\t2\t" + Repeated("1", 5000, "&") + "\n", "",
       "kala 17", true},
      {"the forms fill the answer",
       [] {
         std::string alternatives;
         for (int k = 1; k <= 150; ++k) alternatives += (k > 1 ? "/" : "") + Repeated("1", k, "&");
         return "17\t.a\t2\t" + alternatives + "\n";
       }(),
       "", "kala 17|17", true},
      {"only empty forms", kPlainRules, "", "kala " + Repeated("18", 500, "|"), true},
      {"exception entries fill the trace", kPlainRules,
       Repeated("k'ala 17", 400, "\n") + "\nkal'a 22\n", "kala 22|17", true},
      {"ma-verb parts", kPlainRules, "", "laulma " + Repeated("27", 800, "|"), true},
      {"detected types for empty parts", kPlainRules, "", "kala " + Repeated("", 400, "|"), true},
      {"types alone fill the answer", kPlainRules, "", "kala " + Repeated("17", 2000, "|"), true},
  };
  for (const Case& c : cases) {
    StartedEngine bounded(c.rules, c.exceptions, kAnswerLimit);
    StartedEngine whole(c.rules, c.exceptions, SIZE_MAX);
    std::string full = whole.engine.process_word(c.input);
    EXPECT_EQ(full.size() > kAnswerLimit, c.cut) << c.what << ": " << full.size() << " bytes";
    EXPECT_EQ(bounded.engine.process_word(c.input), full.substr(0, kAnswerLimit)) << c.what;
  }
}

// The input "kala 17|17|...|17" that fills the caller's buffer.
std::string RepeatedPartsInput() {
  return "kala " + Repeated("17", (kAnswerLimit - 5) / 3, "|");
}

size_t TraceBytes(const QuolderEngine& engine) {
  size_t bytes = 0;
  for (const std::string& line : engine.trace_lines()) bytes += 2 + line.size();
  return bytes;
}

TEST(QuolderAnswerLimitTest, RuleLineOfThirtyThousandAlternatives) {
  // 60 KB: every alternative but the last gives the same form.
  const size_t kAlternatives = 30000;
  StartedEngine started(
      "17\t.a\t2\t" + Repeated("1", kAlternatives - 1, "/") + "/2\n", "", kAnswerLimit);
  const std::string input = RepeatedPartsInput();
  const size_t parts = (input.size() - 4) / 3;
  std::string answer = started.engine.process_word(input);

  EXPECT_EQ(answer.substr(0, 17), "kal'a|k'ala 17|17");
  EXPECT_EQ(answer.size(), kAnswerLimit);
  EXPECT_EQ(started.engine.result_forms(), (std::vector<std::string>{"kal'a", "k'ala"}));
  // One syllabification per part, and one per alternative of the first
  // application only: the repeats could add nothing that shows.
  EXPECT_LE(started.outside.syllabify_calls, static_cast<int>(parts + kAlternatives));
  EXPECT_LE(TraceBytes(started.engine), kAnswerLimit);
}

TEST(QuolderAnswerLimitTest, RuleLineOfThirtyThousandMarks) {
  const size_t kMarks = 30000;
  StartedEngine started("17\t.a\t2\t" + Repeated("1", kMarks, "&") + "\n", "", kAnswerLimit);
  const std::string input = RepeatedPartsInput();
  const size_t parts = (input.size() - 4) / 3;
  std::string answer = started.engine.process_word(input);

  EXPECT_EQ(answer, "kal" + std::string(kAnswerLimit - 3, '\''));
  EXPECT_LE(started.outside.syllabify_calls, static_cast<int>(parts + 1));
  EXPECT_LE(TraceBytes(started.engine), kAnswerLimit);
}

}  // namespace
}  // namespace quolder
