// lemma_pack INPUT OUTPUT
//
// Packs a plain list into the packed form of "lemma.dic" (see
// analyser/lemma_dictionary.h). INPUT holds one entry per line, "lemma
// code" in Windows-1257, in the order they are to be packed; lines end with
// LF or CR LF, empty lines are skipped, every other line is packed exactly as
// written (not trimmed: a trailing blank would become part of the code).
// Neighbours that share an ending store it once, so a list ordered by word
// endings packs smallest.
//
// Exit code 0 on success; 1 on a usage error, an unreadable input, a line
// holding a control byte (TAB included), or an output that cannot be written.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analyser/lemma_dictionary.h"
#include "platform/data_lines.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
    return 1;
  }
  std::optional<std::vector<std::string>> lines = platform::ReadDataLines(argv[1]);
  if (!lines) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  sanvik::LemmaPacker packer;
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    if (line.empty()) continue;
    if (!packer.Add(line)) {
      std::fprintf(stderr, "%s:%zu: a control byte cannot stand in an entry\n", argv[1], i + 1);
      return 1;
    }
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::fprintf(stderr, "%s: cannot create\n", argv[2]);
    return 1;
  }
  const std::string& bytes = packer.bytes();
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = (std::fclose(out) == 0) && ok;
  if (!ok) {
    std::fprintf(stderr, "%s: write failed\n", argv[2]);
    return 1;
  }
  std::printf("%zu entries, %zu bytes\n", packer.entry_count(), bytes.size());
  return 0;
}
