// The transcription driver. See transcription_driver.h.
#include "pipeline/brenvik/transcription_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "pipeline/brenvik/word_list.h"
#include "pipeline/common/file_names.h"
#include "pipeline/common/marker_line.h"
#include "pipeline/common/read_error.h"
#include "platform/cp1257.h"
#include "platform/files.h"

namespace brenvik {
namespace {

using platform::TextFile;

constexpr char kUsage[] = "syntaks: %s DATADIR [-pho] [-log] [FILE]\n";
// A too-long token is named by its first characters.
constexpr size_t kTokenShownInMessage = 40;

// What one read of the source text gave.
enum class SourceRead { kEndOfText, kLineEnded, kLineGoesOn };

// Reads the next line of the source text, or its next kLongestWholeLine
// characters, onto the end of `chunk`. A NUL byte would end the chunk the
// library sees, so it is read as a blank. A last line of exactly
// kLongestWholeLine characters without a line end has ended.
SourceRead ReadSourcePiece(TextFile& source, std::string& chunk) {
  const size_t start = chunk.size();
  if (!source.AppendLine(chunk, kLongestWholeLine)) return SourceRead::kEndOfText;
  std::replace(chunk.begin() + start, chunk.end(), '\0', ' ');
  const bool goes_on =
      chunk.size() - start == kLongestWholeLine && chunk.back() != '\n' && !source.AtEnd();
  return goes_on ? SourceRead::kLineGoesOn : SourceRead::kLineEnded;
}

// The blanks a chunk may be cut after. The library splits its items at
// blanks, so a cut there changes no item.
bool IsCutBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

void ReportWriteError(const std::string& name) {
  std::printf("Ei saa kirjutada faili %s\n", name.c_str());
}

}  // namespace

int analyse_stream(TextFile& source, TextFile& list, MorphologyLibrary& library) {
  if (library.InitLibraries() != 0) {
    std::printf("TORVELi initsialiseerimine ebaõnnestus!");
    std::fflush(stdout);
    return kStreamLibraryFailed;
  }
  std::string suur;
  suur.reserve(kChunkBufferSize);
  // The part of a long line after the chunk's cut: it holds no blank and
  // begins the next chunk. Both buffers keep their capacity, swapped in turn.
  std::string carried;
  carried.reserve(kChunkBufferSize);
  std::string lines_out;
  std::string too_long;
  bool in_long_line = false;  // the chunk ends inside a line that goes on
  size_t cut = 0;             // just after the chunk's last blank; 0 for none
  for (;;) {
    // Whole lines while the chunk is below the threshold; inside a long line,
    // more of it while the chunk is below the threshold or holds no blank.
    bool end_of_text = false;
    while (suur.size() < kChunkThreshold || (in_long_line && cut == 0)) {
      const size_t start = suur.size();
      const SourceRead read = ReadSourcePiece(source, suur);
      if (read == SourceRead::kEndOfText) {
        if (source.HasError()) return kStreamReadError;
        end_of_text = true;
        break;
      }
      in_long_line = read == SourceRead::kLineGoesOn;
      for (size_t i = suur.size(); i > start; --i) {
        if (IsCutBlank(suur[i - 1])) {
          cut = i;
          break;
        }
      }
    }
    if (suur.empty()) return kStreamDone;
    carried.clear();
    if (in_long_line && !end_of_text) {
      carried.append(suur, cut);
      suur.resize(cut);
    }
    lines_out.clear();
    const bool ok = write_word_list(library.Analyysi(suur.c_str(), analysis_flags), lines_out,
                                    &too_long);
    list.Write(lines_out);
    if (!ok) {
      std::string shown = platform::Cp1257ToUtf8(too_long.substr(0, kTokenShownInMessage));
      std::printf("Liiga pikk sõna (üle %zu märgi): %s...\n", kMaxTokenLength, shown.c_str());
      return kStreamStopped;
    }
    if (end_of_text) return kStreamDone;
    suur.swap(carried);
    cut = 0;
  }
}

int merge_marker_lines(const std::string& list_name, const std::string& merged_name,
                       int loop_result) {
  std::unique_ptr<TextFile> in = TextFile::Open(list_name, TextFile::Mode::kRead);
  if (in == nullptr) {
    std::printf("Ei leia faili %s\n", list_name.c_str());
    return kExitFailure;
  }
  std::unique_ptr<TextFile> out = TextFile::Open(merged_name, TextFile::Mode::kWrite);
  if (out == nullptr) {
    std::printf("Ei saa luua faili %s\n", merged_name.c_str());
    return kExitFailure;
  }
  // A run of consecutive marker lines (a text's `"-".`, `?!"` or `...`)
  // leaves one line: its marker of the highest rank, the later one on equal
  // ranks. The run's winner waits in `marker` until a word line or the end
  // of the list closes the run, so the merged list holds at most one marker
  // between two words, and brenfold, which takes the line after a phrase or
  // sentence end for a word, never meets a second one. Markers before the
  // first word (a text opening with a quotation mark, a dash, a parenthesis
  // or an ellipsis) stand between no two words and are dropped, so the
  // merged list begins with a word.
  std::string line;
  std::string marker;
  bool in_run = false;
  bool seen_word = false;
  if (!in->GetLine(line)) {
    if (!pipeline::EndedInReadError(*in, list_name, std::cout)) {
      std::printf("Fail %s tyhi fail\n", list_name.c_str());
    }
    return kExitFailure;
  }
  do {
    if (!pipeline::IsMarkerLine(line)) {
      if (in_run) out->Write(marker);
      in_run = false;
      seen_word = true;
      out->Write(line);
    } else if (seen_word &&
               (!in_run ||
                pipeline::PunctuationRank(line[1]) >= pipeline::PunctuationRank(marker[1]))) {
      marker.swap(line);
      in_run = true;
    }
  } while (in->GetLine(line));
  if (in_run) out->Write(marker);
  const bool read_failed = pipeline::EndedInReadError(*in, list_name, std::cout);
  in->Close();
  if (!out->Close()) {
    ReportWriteError(merged_name);
    return kExitFailure;
  }
  if (read_failed) return kExitFailure;
  // A list of markers alone leaves the merged list empty, as an empty list
  // does, and fails the run in the same way.
  if (!seen_word) {
    std::printf("Failis %s pole ühtegi sõna\n", list_name.c_str());
    return kExitFailure;
  }
  return loop_result;
}

int brenvik_main(int argc, char** argv, MorphologyLibrary& library) {
  const char* program = argc > 0 ? argv[0] : "brenvik";
  if (argc < 2) {
    std::printf(kUsage, program);
    return kExitDone;
  }
  if (platform::CurrentDirectory().empty()) std::printf("_getcwd error\n");

  // Options: recognised or not, none has an effect.
  int arg = 2;
  [[maybe_unused]] int pho = 0;
  [[maybe_unused]] int log = 0;
  for (; arg < argc && argv[arg][0] == '-'; ++arg) {
    if (std::strcmp(argv[arg], "-pho") == 0) ++pho;
    if (std::strcmp(argv[arg], "-log") == 0) ++log;
  }
  // Without a text name there is no file to read or write.
  if (arg == argc) {
    std::printf(kUsage, program);
    return kExitDone;
  }

  int result = kStreamLibraryFailed;
  std::string list_name;
  std::string base_name;
  for (; arg < argc && result == kStreamLibraryFailed; ++arg) {
    const std::string text_name = argv[arg];
    const std::string stem = pipeline::TextStem(text_name);
    if (text_name.size() > kMaxTextNameLength || stem.size() > kMaxStemLength) {
      std::printf("Liiga pikk teksti nimi (kuni %zu märki, tüvi kuni %zu): %s\n",
                  kMaxTextNameLength, kMaxStemLength, text_name.c_str());
      return kExitFailure;
    }
    base_name = pipeline::TextBaseName(stem);
    const std::string source_name = base_name + std::string(pipeline::kSourceTextSuffix);
    std::unique_ptr<TextFile> source = TextFile::Open(source_name, TextFile::Mode::kRead);
    if (source == nullptr) {
      std::printf("Ei leia faili %s\n", source_name.c_str());
      return kExitFailure;
    }
    list_name = base_name + std::string(pipeline::kPhoneticListSuffix);
    std::unique_ptr<TextFile> list = TextFile::Open(list_name, TextFile::Mode::kWrite);
    if (list == nullptr) {
      std::printf("Ei saa luua faili %s\n", list_name.c_str());
      return kExitFailure;
    }
    result = analyse_stream(*source, *list, library);
    library.CloseLibraries();
    const bool read_failed = pipeline::EndedInReadError(*source, source_name, std::cout);
    source->Close();
    if (!list->Close()) {
      ReportWriteError(list_name);
      return kExitFailure;
    }
    if (result == kStreamStopped || read_failed) return kExitFailure;
  }

  const std::string merged_name = base_name + std::string(pipeline::kMergedListSuffix);
  return merge_marker_lines(list_name, merged_name, result);
}

}  // namespace brenvik
