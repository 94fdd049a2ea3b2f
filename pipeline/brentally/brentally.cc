// brentally: names, the scan over the sentence files and the reports. See
// brentally.h.
#include "pipeline/brentally/brentally.h"

#include <memory>
#include <string>

#include "pipeline/brentally/reports.h"
#include "pipeline/brentally/tally.h"
#include "pipeline/common/file_names.h"
#include "pipeline/common/read_error.h"
#include "pipeline/common/sentence_file_name.h"
#include "platform/text_file.h"

namespace pipeline {

namespace {

using platform::TextFile;

// Counts the sentence files from number 1 until one is missing or empty.
// False, with the message printed, when a sentence file could not be read to
// its end.
bool ScanSentenceFiles(const std::string& base_name, Tally& tally, std::ostream& out) {
  std::string line;
  for (int n = 1;; ++n) {
    const std::string name = SentenceFileName(base_name, n);
    // Past the last number a name would repeat an earlier one: the scan
    // ends there as at a missing file.
    std::unique_ptr<TextFile> file;
    if (n <= kMaxSentences) file = TextFile::Open(name, TextFile::Mode::kRead);
    if (file == nullptr) {
      out << "Viimane analyysitud fail " << SentenceFileName(base_name, n - 1) << "\n";
      return true;
    }
    tally.StartFile();
    // The sentence line is skipped whole: brenfold copies a source line of
    // any length, and a piece of it left behind would count as phonemes.
    if (!file->GetLine(line)) return !EndedInReadError(*file, name, out);
    while (file->GetLine(line, kPhonemeLineCapacity)) tally.CountLine(ReadPhonemeLineColumns(line));
    if (EndedInReadError(*file, name, out)) return false;
    tally.EndFile();
  }
}

}  // namespace

int RunBrentally(std::string_view text_name, std::ostream& out) {
  std::string stem = TextStem(text_name);
  if (text_name.size() > kMaxBrentallyNameLength || stem.size() > kMaxSentenceStemLength) {
    out << "Liiga pikk nimi " << text_name << "\n";
    return kBrentallyFailure;
  }
  std::string report_stem = std::string(kReportFolder) + stem;
  std::string text_report_name = report_stem + std::string(kReportTextSuffix);
  std::string csv_report_name = report_stem + std::string(kReportCsvSuffix);
  auto text_report = TextFile::Open(text_report_name, TextFile::Mode::kWrite);
  if (text_report == nullptr) {
    out << "Ei saa avada faili " << text_report_name << "\n";
    return kBrentallyFailure;
  }
  auto csv_report = TextFile::Open(csv_report_name, TextFile::Mode::kWrite);
  if (csv_report == nullptr) {
    out << "Ei saa avada faili " << csv_report_name << "\n";
    return kBrentallyFailure;
  }

  auto tally = std::make_unique<Tally>();
  // Counts of a scan cut short would pass for the text's: the reports then
  // stay empty.
  if (!ScanSentenceFiles(TextBaseName(stem), *tally, out)) return kBrentallyFailure;

  WriteTextReport(*text_report, text_name, *tally);
  WriteCsvReport(*csv_report, text_name, *tally);
  // A report that could not be stored whole is a failure, not a result.
  int exit_code = kBrentallySuccess;
  for (auto [report, name] : {std::pair{text_report.get(), &text_report_name},
                              std::pair{csv_report.get(), &csv_report_name}}) {
    if (!report->Close()) {
      out << "Viga faili " << *name << " kirjutamisel\n";
      exit_code = kBrentallyFailure;
    }
  }
  return exit_code;
}

int BrentallyMain(int argc, const char* const* argv, std::ostream& out) {
  if (argc < 2) {
    out << "syntaks: " << (argc > 0 ? argv[0] : "brentally") << " FILE\n";
    return kBrentallyFailure;
  }
  return RunBrentally(argv[1], out);
}

}  // namespace pipeline
