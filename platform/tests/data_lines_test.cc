/*
 * Checks the splitting of data files into lines: CR LF and LF end a line, a lone CR is dropped,
 * and a 0x1A byte at a line start ends the data, though one inside a line is kept; also reading
 * from disk.
 */
#include "platform/data_lines.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

TEST(DataLinesTest, SplitsByTheLibraryRules) {
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\n\r\n", {"ab", ""}},
      {"a\n\x1A\nlost\n", {"a"}},
      {"a\n\x1A" "after", {"a"}},
      {"a\nb\x1A\nc", {"a", "b\x1A", "c"}},
      {std::string(100000, 'x') + "\n", {std::string(100000, 'x')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitDataLines(c.contents), c.lines) << c.contents.substr(0, 20);
  }
}

TEST(DataLinesTest, ReadsFilesAndReportsMissingOnes) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "d.txt", "x\r\ny\n");
  auto lines = ReadDataLines(dir / "d.txt");
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"x", "y"}));
  // A missing file gives no value at all, unlike empty contents, which split into an empty list.
  EXPECT_FALSE(ReadDataLines(dir / "missing").has_value());
}

}  // namespace
}  // namespace platform
