// brentally end to end: the real binary on sentence files written here, its
// console output, exit codes and both reports byte for byte.
#include "pipeline/brentally/brentally.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace pipeline {
namespace {

using platform::W;
using platform::testing::Crlf;
using platform::testing::ReadBytes;
using platform::testing::ScopedCurrentDir;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

// Splits on whitespace, so no name may contain a space; the names stay UTF-8 and are converted
// only where a report is built.
std::vector<std::string> Words(std::string_view utf8) {
  std::istringstream in(utf8.data());
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The order both reports list phonemes in, and also the row and column order of the diphone table;
// "pau" is the pause.
const std::vector<std::string> kNames = Words(
    "a a: b d d' e e: f f: g h h: i i: j j: k k: l l: l' l': m m: n n: n' n': o o: "
    "p p: r r: s s: s' s': t t: t' t': u u: v v: õ õ: ä ä: ö ö: ü ü: ng ng: š š: w pau");
// Both reports list the diphthongs in this order, one line each, with 0 where a test expects none.
const std::vector<std::string> kDiphthongs = Words(
    "ie ia io iu iu: ei ea eu ei: ea: eo: äi äe äu äi: äe: äo: äu: öi öi: öe: öa: "
    "üi üe üa üo üi: õi õe õu õi: õe: õa: õo: õu: ai ae au ai: ae: ao: au: "
    "oi oe ou oi: oe: oa: ou: ui ue ua uo ui:");

// What a report should hold; names are UTF-8 here.
struct Expected {
  long long phonemes = 0, syllables = 0, words = 0, phrases = 0, sentences = 0;
  // Five counts per name; a name left out of the map is expected as a row of zeros.
  std::map<std::string, std::vector<int>> phoneme_rows;  // all, stressed, unstressed, in, last
  std::map<std::string, int> diphthongs;
  // (length, count) rows are written exactly as given, so a test lists only the lengths it expects
  // the report to show, in ascending order.
  std::vector<std::pair<int, int>> syllable_lengths, word_lengths, phrase_lengths, sentence_lengths;
  std::map<std::pair<std::string, std::string>, int> diphones;
};

// Output longer than 199 bytes would be cut off; the lines built here stay far shorter.
std::string Format(const char* format, auto... args) {
  char line[200];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// The width of a UTF-8 name in the report's one-byte characters.
std::string Pad(const std::string& name, int width) {
  // Right-aligns by the converted width: "õ:" is three bytes in UTF-8 but two report characters,
  // so Pad("õ:", 5) adds three spaces. A name wider than `width` gets no padding.
  return std::string(std::max<int>(0, width - static_cast<int>(W(name).size())), ' ') + name;
}

// Rebuilds the whole text report from `e`, then converts it with W and turns each newline into CR
// LF, so the comparison checks encoding and line ends as well as counts.
std::string TextReport(const std::string& name, const Expected& e) {
  std::string r = "\n*** " + name + " ***\n";
  r += Format("\nFoneeme = %lld\nSilpe = %lld\n", e.phonemes, e.syllables);
  r += Format("Sõnu = %lld\nFraase = %lld\nLauseid = %lld\n", e.words, e.phrases, e.sentences);
  r += "\nFONEEMIDE SAGEDUSED - foneemi nimi, koguarv, rõhulises silbis, rõhuta silbis, "
       "fraasi sees, fraasi viimases sõnas\n\n";
  for (const std::string& n : kNames) {
    auto it = e.phoneme_rows.find(n);
    std::vector<int> v = it == e.phoneme_rows.end() ? std::vector<int>(5) : it->second;
    r += Pad(n, 5) + Format(" %6i %6i %6i %6i %6i\n", v[0], v[1], v[2], v[3], v[4]);
  }
  r += "\nDIFTONGID\n\n";
  for (const std::string& d : kDiphthongs) {
    auto it = e.diphthongs.find(d);
    r += Pad(d, 5) + Format(" %6i\n", it == e.diphthongs.end() ? 0 : it->second);
  }
  auto lengths = [&](const std::vector<std::pair<int, int>>& rows) {
    for (auto [length, count] : rows) r += Format("%6i %6i\n", length, count);
  };
  r += "\nSILBID - foneemide arv silbis\n\n";
  lengths(e.syllable_lengths);
  r += "\n\nSÕNAD - silpide arv sõnas\n\n";
  lengths(e.word_lengths);
  r += "\n\nFRAASID - sõnade arv fraasis\n\n";
  lengths(e.phrase_lengths);
  r += "\n\nLAUSED - sõnade arv lauses\n\n";
  lengths(e.sentence_lengths);
  // The blank lines between sections differ (two before the later length headings, one before this
  // heading) and must stay exactly so, since reports are compared byte for byte.
  r += "\nDIFOONIDE SAGEDUSED\n\n";
  // Every ordered pair of names gets a line, zeros included, with the first name in the outer
  // loop.
  for (const std::string& a : kNames) {
    for (const std::string& b : kNames) {
      auto it = e.diphones.find({a, b});
      r += Pad(a, 3) + " -> " + Pad(b, 3) +
           Format("  %5i\n", it == e.diphones.end() ? 0 : it->second);
    }
  }
  return Crlf(W(r));
}

std::string CsvReport(const std::string& name, const Expected& e) {
  // The space after the blank lines makes the first totals line start with a space; details like
  // this, and the space in "; sagedus" below, must match the binary's output exactly.
  std::string r = "SISEND : " + name + "\n\n ";
  r += Format("Foneeme;%lld\nSilpe;%lld\nSõnu;%lld\nFraase;%lld\nLauseid;%lld\n\n", e.phonemes,
              e.syllables, e.words, e.phrases, e.sentences);
  r += "\nFONEEMIDE SAGEDUSED\n\n"
       "foneem;koguarv;rõhulises silbis;rõhuta silbis;fraasi sees;fraasi viimases sõnas\n";
  for (const std::string& n : kNames) {
    auto it = e.phoneme_rows.find(n);
    std::vector<int> v = it == e.phoneme_rows.end() ? std::vector<int>(5) : it->second;
    r += n + Format(";%i;%i;%i;%i;%i\n", v[0], v[1], v[2], v[3], v[4]);
  }
  r += "\n\nDIFTONGIDE SAGEDUSED\n\ndiftong;sagedus\n";
  for (const std::string& d : kDiphthongs) {
    auto it = e.diphthongs.find(d);
    r += d + Format(";%i\n", it == e.diphthongs.end() ? 0 : it->second);
  }
  auto lengths = [&](const std::vector<std::pair<int, int>>& rows) {
    for (auto [length, count] : rows) r += Format("%i;%i\n", length, count);
  };
  r += "\n\nSILBISTRUKTUUR\n\nfoneeme silbis;sagedus\n";
  lengths(e.syllable_lengths);
  r += "\n\nSÕNASTRUKTUUR\n\nsilpe sõnas;sagedus\n";
  lengths(e.word_lengths);
  r += "\n\nFRAASISTRUKTUUR\n\nsõnu fraasis;sagedus\n";
  lengths(e.phrase_lengths);
  r += "\n\nLAUSESTRUKTUUR\n\nsõnu lauses; sagedus\n";
  lengths(e.sentence_lengths);
  // The diphone matrix: a header row of names, then one row per first phoneme. Every cell ends
  // with a semicolon and each row begins with a line break, so the single final newline closes the
  // last row.
  r += "\n\nDIFOONIDE SAGEDUSTABEL\n\ndifoon;";
  for (const std::string& n : kNames) r += n + ";";
  for (const std::string& a : kNames) {
    r += "\n" + a + ";";
    for (const std::string& b : kNames) {
      auto it = e.diphones.find({a, b});
      r += Format("%i;", it == e.diphones.end() ? 0 : it->second);
    }
  }
  r += "\n";
  return Crlf(W(r));
}

// `exit_code` is -1000 when the binary did not exit normally; `output` is what it wrote to
// standard output.
struct Result {
  int exit_code;
  std::string output;
};

class BrentallyTest : public ::testing::Test {
 protected:
  // The binary runs in work_, reads its sentence files from folder_ and writes its reports one
  // level up, in tmp_.
  BrentallyTest() : work_(tmp_ / "work"), folder_(work_ + "/analyysi_vahetulemused/") {
    std::filesystem::create_directories(folder_);
  }

  void WriteSentence(int n, std::string_view text) {
    char name[40];
    // For n = 2 this gives tekst_h00002.txt; the stem is always "tekst", which the tests reach
    // with the argument "tekst" as well as "tekst.txt".
    std::snprintf(name, sizeof name, "tekst_h%05i.txt", n);
    WriteBytes(folder_ + name, Crlf(text));
  }

  Result Run(const std::string& args) {
    // `args` reaches the shell unquoted, so an empty string runs the binary with no argument;
    // standard input is empty and standard output lands in tmp_/stdout.txt.
    std::string command = "cd '" + work_ + "' && '" TOOLSET_BINARY_DIR "/bin/brentally' " + args +
                          " < /dev/null > ../stdout.txt";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1000, ReadBytes(tmp_ / "stdout.txt")};
  }

  std::string TextReportFile() const { return ReadBytes(tmp_ / "tekst_analyysi_tulem.txt"); }
  std::string CsvReportFile() const { return ReadBytes(tmp_ / "tekst_analyysi_tulem.csv"); }

  // Declared before work_ and folder_, whose initialisers in the constructor read it; reordering
  // these members would break that.
  TempDir tmp_;
  std::string work_;
  std::string folder_;
};

TEST_F(BrentallyTest, ReportsOverTwoSentences) {
  // The sentence of brenfold's worked example, then one with a diphthong.
  WriteSentence(1,
                "Kala tuli, ja.\n"
                "# k a P 0 1 1  1  1\n"
                "k a l P 0 2 1  1  1\n"
                "a l a 0 0 1 2  1  1\n"
                "l a t 0 0 2 2  1  1\n"
                "a t U P F 1 1  2  2\n"
                "t U l P F 2 1  2  2\n"
                "U l i 0 F 1 2  2  2\n"
                "l i # 0 F 2 2  2  2\n"
                "# j a K L 1 1  1  3\n"
                "j a # K L 2 1  1  3\n");
  WriteSentence(2,
                "Laiva.\n"
                "# l a P L 1 1  1  1\n"
                "l a i P L 2 1  1  1\n"
                "a i v P L 3 1  1  1\n"
                "i v a 0 L 1 2  1  1\n"
                "v a # 0 L 2 2  1  1\n");
  Result r = Run("tekst.txt");
  EXPECT_EQ(r.exit_code, 0);
  // The line names h00002, the file before the first missing one.
  EXPECT_EQ(r.output, "Viimane analyysitud fail analyysi_vahetulemused/tekst_h00002.txt\n");

  Expected e;
  // Ten phonemes in the first sentence and five in the second; the '#' codes add the three pauses
  // of the "pau" row but no phonemes.
  e.phonemes = 15;
  e.syllables = 7;
  e.words = 4;
  // From the last two columns: kala tuli (word-in-phrase numbers 1, 2), ja (1) and laiva (1) form
  // four words in three phrases.
  e.phrases = 3;
  e.sentences = 2;
  // Rows are all, stressed, unstressed, inside a phrase, last word of a phrase. Stress codes P and
  // K count as stressed and 0 as unstressed; phrase code 0 counts as inside and F or L as last.
  // For "a": ka (P 0), la (0 0), ja (K L), la (P L), va (0 L) give 5, 3, 2, 2, 3. Code U is
  // reported as "u:".
  e.phoneme_rows = {{"a", {5, 3, 2, 2, 3}},  {"i", {2, 1, 1, 0, 2}}, {"j", {1, 1, 0, 0, 1}},
                    {"k", {1, 1, 0, 1, 0}},  {"l", {3, 1, 2, 1, 2}}, {"t", {1, 1, 0, 0, 1}},
                    {"u:", {1, 1, 0, 0, 1}}, {"v", {1, 0, 1, 0, 1}}, {"pau", {3, 0, 0, 0, 0}}};
  // a and i at positions 2 and 3 of the single syllable of "lai".
  e.diphthongs = {{"ai", 1}};
  // ka, la, tu, li, ja and va have two phonemes each, and lai has three.
  e.syllable_lengths = {{2, 6}, {3, 1}};
  e.word_lengths = {{1, 1}, {2, 3}};
  e.phrase_lengths = {{1, 2}, {2, 1}};
  e.sentence_lengths = {{1, 1}, {3, 1}};
  // Diphones stay inside a word or touch a pause: a to t between kala and tuli, and i to j between
  // tuli and ja, are absent, while l to a counts in both kala and laiva.
  e.diphones = {{{"pau", "k"}, 1}, {{"k", "a"}, 1},   {{"a", "l"}, 1}, {{"l", "a"}, 2},
                {{"t", "u:"}, 1},  {{"u:", "l"}, 1},  {{"l", "i"}, 1}, {{"i", "pau"}, 1},
                {{"pau", "j"}, 1}, {{"a", "pau"}, 2}, {{"j", "a"}, 1}, {{"pau", "l"}, 1},
                {{"a", "i"}, 1},   {{"i", "v"}, 1},   {{"v", "a"}, 1}};
  EXPECT_EQ(TextReportFile(), TextReport("tekst.txt", e));
  EXPECT_EQ(CsvReportFile(), CsvReport("tekst.txt", e));
}

TEST_F(BrentallyTest, MissingFirstFileGivesReportsWithZeros) {
  // With no sentence file, the scan still ends normally, names h00000 (the number before the
  // missing h00001) and writes both reports with only zeros.
  Result r = Run("tekst");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, "Viimane analyysitud fail analyysi_vahetulemused/tekst_h00000.txt\n");
  EXPECT_EQ(TextReportFile(), TextReport("tekst", Expected()));
  EXPECT_EQ(CsvReportFile(), CsvReport("tekst", Expected()));
}

TEST_F(BrentallyTest, EmptySentenceFileEndsTheScanQuietly) {
  WriteSentence(1, "Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n");
  // An empty file stops the scan: file 3 is never counted (the two phonemes and one sentence all
  // come from file 1) and no last-file line is printed, yet both reports are written.
  WriteSentence(2, "");
  WriteSentence(3, "Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n");
  Result r = Run("tekst");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, "");
  EXPECT_NE(TextReportFile().find("\r\nFoneeme = 2\r\n"), std::string::npos);
  EXPECT_NE(TextReportFile().find("\r\nLauseid = 1\r\n"), std::string::npos);
}

TEST_F(BrentallyTest, TheSentenceLineIsSkippedWholeHoweverLong) {
  // brenfold copies a source line of any length: none of it is counted.
  const std::string phonemes = "# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n";
  WriteSentence(1, "Ka.\n" + phonemes);
  ASSERT_EQ(Run("tekst").exit_code, 0);
  const std::string text_report = TextReportFile();
  const std::string csv_report = CsvReportFile();
  for (size_t length : {799, 800, 1200, 5000}) {
    // A sentence line of `length` bytes before its newline, made of 'k's that would change the
    // counts if any of them were read as a phoneme line.
    WriteSentence(1, std::string(length - 1, 'k') + ".\n" + phonemes);
    ASSERT_EQ(Run("tekst").exit_code, 0) << length;
    EXPECT_EQ(TextReportFile(), text_report) << length;
    EXPECT_EQ(CsvReportFile(), csv_report) << length;
  }
}

// A symlink to /proc/self/mem opens as a regular file and fails every read
// with EIO: a read error, not an empty or missing sentence file.
TEST_F(BrentallyTest, ReadErrorOnASentenceFileFailsAndWritesNoCounts) {
  // The first file breaks in one round and the second in the other, so a read failure after a
  // counted file also leaves the reports without counts.
  for (int unreadable : {1, 2}) {
    // Clears the previous round's symlink before the files are written again.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteSentence(1, "Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n");
    char name[40];
    std::snprintf(name, sizeof name, "tekst_h%05i.txt", unreadable);
    std::filesystem::remove(folder_ + name);
    std::filesystem::create_symlink("/proc/self/mem", folder_ + name);
    WriteSentence(3, "Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n");
    Result r = Run("tekst");
    EXPECT_EQ(r.exit_code, 255) << unreadable;
    EXPECT_EQ(r.output,
              "Viga faili analyysi_vahetulemused/" + std::string(name) + " lugemisel\n")
        << unreadable;
    EXPECT_EQ(TextReportFile(), "") << unreadable;
    EXPECT_EQ(CsvReportFile(), "") << unreadable;
  }
}

TEST_F(BrentallyTest, SentenceLongerThanTheCountersCountsOnlyInTheTotal) {
  // 150 one-phoneme words, as brenfold writes them: from word 100 on the
  // word numbers take three columns.
  std::string text = "A...\n";
  // Only the first word follows a pause and only the last precedes one, so the 150 lines form one
  // phrase in one sentence.
  for (int w = 1; w <= 150; ++w) {
    char line[40];
    std::snprintf(line, sizeof line, "%c a %c P 0 1 1 %2i %2i\n", w == 1 ? '#' : 'a',
                  w == 150 ? '#' : 'a', w, w);
    text += line;
  }
  WriteSentence(1, text);
  Result r = Run("tekst");
  EXPECT_EQ(r.exit_code, 0);
  std::string report = TextReportFile();
  EXPECT_NE(report.find("\r\nLauseid = 1\r\n"), std::string::npos);
  // The sentence-length list is empty: its heading runs straight into the diphone heading, since
  // 150 words is past the last length entry.
  EXPECT_NE(report.find(Crlf("\n\nLAUSED - s\365nade arv lauses\n\n\nDIFOONIDE")),
            std::string::npos);
  EXPECT_NE(CsvReportFile().find("\r\nLauseid;1\r\n"), std::string::npos);
}

TEST_F(BrentallyTest, ReportThatCannotBeCreatedFails) {
  // A directory named like the report cannot be opened as a file. No last-file line comes before
  // the message here or below, so both reports are opened before the scan prints, the text report
  // first.
  std::filesystem::create_directories(tmp_ / "tekst_analyysi_tulem.txt");
  Result r = Run("tekst");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "Ei saa avada faili ../tekst_analyysi_tulem.txt\n");
  std::filesystem::remove(tmp_ / "tekst_analyysi_tulem.txt");

  // The csv report fails after the text report was created: that one stays
  // empty.
  std::filesystem::create_directories(tmp_ / "tekst_analyysi_tulem.csv");
  r = Run("tekst");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "Ei saa avada faili ../tekst_analyysi_tulem.csv\n");
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "tekst_analyysi_tulem.txt"));
  EXPECT_EQ(TextReportFile(), "");
}

TEST_F(BrentallyTest, ReportThatCannotBeWrittenFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full accepts the open but fails the writes, so this failure shows only after the scan's
  // line, unlike the open failures above.
  std::filesystem::create_symlink("/dev/full", tmp_ / "tekst_analyysi_tulem.csv");
  Result r = Run("tekst");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output,
            "Viimane analyysitud fail analyysi_vahetulemused/tekst_h00000.txt\n"
            "Viga faili ../tekst_analyysi_tulem.csv kirjutamisel\n");
}

TEST_F(BrentallyTest, CommandLine) {
  // With no argument, the usage line names the program as it was invoked.
  Result r = Run("");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "syntaks: " TOOLSET_BINARY_DIR "/bin/brentally FILE\n");

  // A 146-byte stem already fails, though the full names below reach 179 bytes, so the stem has a
  // bound of its own.
  std::string long_stem(146, 'a');
  r = Run(long_stem);
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "Liiga pikk nimi " + long_stem + "\n");

  // 179 bytes with a short stem fits; 180 does not.
  std::ostringstream out;
  {
    // RunBrentally runs in this process and resolves its relative paths from the current
    // directory, so it must run inside work_ just as the binary does.
    ScopedCurrentDir cd(work_);
    EXPECT_EQ(RunBrentally("tekst." + std::string(173, 'x'), out), 0);
    EXPECT_EQ(RunBrentally("tekst." + std::string(174, 'x'), out), -1);
  }
  // Both calls write to one stream: the accepted name finds no sentence file and prints the h00000
  // line, and the rejected one prints only its error.
  EXPECT_EQ(out.str(),
            "Viimane analyysitud fail analyysi_vahetulemused/tekst_h00000.txt\n"
            "Liiga pikk nimi tekst." +
                std::string(174, 'x') + "\n");
}

}  // namespace
}  // namespace pipeline
