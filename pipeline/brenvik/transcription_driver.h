// The transcription driver of brenvik: the command line, the text loop, the
// chunked reading of the source text through the morphology library, and
// the merge pass that reduces each run of consecutive marker lines to the
// strongest one. The word rewriting lives in word_list.h; the file names in
// pipeline/common/file_names.h.
#ifndef PIPELINE_BRENVIK_TRANSCRIPTION_DRIVER_H_
#define PIPELINE_BRENVIK_TRANSCRIPTION_DRIVER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "outside/torvelone/torvelone.h"
#include "platform/text_file.h"

namespace brenvik {

// The outside morphology library as the driver calls it. main.cc binds it to
// libtorvelone.so; tests substitute their own answers.
class MorphologyLibrary {
 public:
  virtual ~MorphologyLibrary() = default;
  // 0 when the library is ready.
  virtual int InitLibraries() = 0;
  // The items of a chunk in text order; the list stays readable until the
  // next call.
  virtual const result_node* Analyysi(const char* chunk, int32_t flags) = 0;
  virtual void CloseLibraries() = 0;
};

// The flag word passed with every chunk; its meaning lies in the library.
inline constexpr int32_t analysis_flags = 0x03063701;

// The source text goes to the library in chunks, each grown by lines while
// it holds fewer than kChunkThreshold bytes. A line of at most
// kLongestWholeLine characters, its line end included (it would fill the
// chunk buffer with its NUL), goes whole into the chunk it begins in, so a
// chunk of such lines ends at a line end or at the end of the text. A longer
// line is read kLongestWholeLine characters at a time and goes in pieces of
// about a chunk: the chunk is cut after its last blank (a space, a TAB, a NUL
// read as a blank, or the line end of an earlier line in it); the part after
// the cut, the start of a word that goes on in the source, begins the next
// chunk, which reads on in the line and is cut in the same way until the line
// has ended. So no word is cut in two, and the library sees the text as it
// stands, only split at blanks (a piece gets no line end). A run without a
// blank that fills a chunk is never cut: the chunk reads on until a blank
// follows the run, so the run goes whole into one chunk however long it is
// (how long one word may be is the word-list writer's limit,
// kMaxTokenLength). A chunk thus holds at most kChunkThreshold - 1 bytes and
// one read, 48,975 + 49,999 = 98,974 bytes, or else a blank-less run and one
// read: memory grows with the longest such run, never with the longest line.
// With lines of at most 1,023 characters, line end included, a chunk holds
// at most 48,975 + 1,023 = 49,998 bytes, within the kChunkBufferSize bytes
// reserved for it; longer lines grow it.
inline constexpr size_t kChunkThreshold = 48976;
inline constexpr size_t kChunkBufferSize = 50000;
inline constexpr size_t kLongestWholeLine = kChunkBufferSize - 1;

// Names are built in 180-byte buffers: the folder (23 bytes) and the text
// name must fit with a NUL, and so must the folder, the stem and the longest
// suffix (8 bytes). Longer names are refused.
inline constexpr size_t kNameBufferSize = 180;
inline constexpr size_t kMaxTextNameLength = 156;
inline constexpr size_t kMaxStemLength = 148;

// Exit codes.
inline constexpr int kExitDone = 1;     // after the usage text, and after a merge
inline constexpr int kExitFailure = -1;  // seen as 255

// Results of analyse_stream.
inline constexpr int kStreamLibraryFailed = 0;
inline constexpr int kStreamDone = 1;
inline constexpr int kStreamStopped = -1;  // a token too long; message printed
inline constexpr int kStreamReadError = -2;  // the source text could not be read to its end

// Analyses the open source text into the open phonetic list, one library call
// per chunk. kStreamDone after the whole text, kStreamLibraryFailed when the
// library did not start (its message printed, without a newline),
// kStreamReadError when a read of the source failed or a chunk did not fit
// in memory, as one holding a blank-less run of many megabytes may not (no
// message: the caller knows the file's name; the chunk that the failure cut
// short is not analysed).
int analyse_stream(platform::TextFile& source, platform::TextFile& list,
                   MorphologyLibrary& library);

// The merge pass: copies the phonetic list `list_name` into `merged_name`,
// line by line and each line whole, writing of every run of consecutive
// marker lines only the one of highest rank (the later one on equal ranks)
// and dropping the marker lines before the first word line. Returns
// `loop_result`, or kExitFailure with a message when a file cannot be opened,
// read or written, or the list is empty or holds no word line (the merged
// list is then empty).
int merge_marker_lines(const std::string& list_name, const std::string& merged_name,
                       int loop_result);

// The program: "brenvik DATADIR [-pho] [-log] [FILE]...". Returns the exit
// code.
int brenvik_main(int argc, char** argv, MorphologyLibrary& library);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_TRANSCRIPTION_DRIVER_H_
