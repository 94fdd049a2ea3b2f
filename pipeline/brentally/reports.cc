// The reports of brentally. See reports.h.
//
// Fixed texts are Windows-1257: \365 is õ, \325 is Õ.
#include "pipeline/brentally/reports.h"

#include <string>

namespace pipeline {

namespace {

using platform::TextFile;

// The five sums printed at the head of both reports, held as long long to match their %lld
// conversions.
struct Totals {
  long long phonemes, syllables, words, phrases, sentences;
};

// The phoneme total leaves out the pause, while each unit total also counts the lengths past the
// listed rows, so a header total can exceed the sum of its length list.
Totals TotalsOf(const Tally& tally) {
  return {tally.PhonemeTotal(), tally.syllables.Total(), tally.words.Total(),
          tally.phrases.Total(), tally.sentences.Total()};
}

// A std::string copy gives c_str() a terminated name for %s, which a string_view does not promise.
std::string Name(int index) { return std::string(PhonemeName(index)); }

// Rows "length count" of the lengths below `listed` that occur.
void WriteLengths(TextFile& file, const LengthCounts& counts, int listed, const char* format) {
  // `listed` must not exceed the entries of by_length; lengths from `listed` up are counted but
  // never printed.
  for (int length = 0; length < listed; ++length) {
    long long n = counts.by_length[length];
    // A length that never occurs gets no row, so the rows listed differ from text to text.
    if (n != 0) file.Printf(format, length, n);
  }
}

}  // namespace

// Sections in order: title, totals, the 60 phoneme rows, the 54 diphthongs, the four length lists,
// then all 60 × 60 diphone pairs.
void WriteTextReport(TextFile& file, std::string_view text_name, const Tally& tally) {
  Totals totals = TotalsOf(tally);
  file.Write("\n*** ");
  file.Write(text_name);
  file.Write(" ***\n");
  file.Printf("\nFoneeme = %lld\nSilpe = %lld\nS\365nu = %lld\nFraase = %lld\nLauseid = %lld\n",
              totals.phonemes, totals.syllables, totals.words, totals.phrases, totals.sentences);
  file.Write(
      "\nFONEEMIDE SAGEDUSED - foneemi nimi, koguarv, r\365hulises silbis, r\365huta silbis, "
      "fraasi sees, fraasi viimases s\365nas\n\n");
  for (int i = 0; i < kPhonemeCount; ++i) {
    // The pause row shows only its total, the count of phonemes followed by '#'; its other four
    // columns stay 0 because only current phonemes fill them. A count above six digits widens its
    // field and breaks the alignment.
    file.Printf("%5s %6lld %6lld %6lld %6lld %6lld\n", Name(i).c_str(),
                static_cast<long long>(tally.all[i]), static_cast<long long>(tally.stressed[i]),
                static_cast<long long>(tally.unstressed[i]),
                static_cast<long long>(tally.inside_phrase[i]),
                static_cast<long long>(tally.phrase_last_word[i]));
  }
  file.Write("\nDIFTONGID\n\n");
  // Rows and columns index from 1 as DiphthongRow and DiphthongColumn return them; index 0 is
  // never listed.
  for (const ReportedDiphthong& d : ReportedDiphthongs()) {
    file.Printf("%5s %6lld\n", DiphthongName(d.row, d.column).c_str(),
                static_cast<long long>(tally.diphthongs[d.row][d.column]));
  }
  file.Write("\nSILBID - foneemide arv silbis\n\n");
  WriteLengths(file, tally.syllables, kListedSyllableLengths, "%6i %6lld\n");
  file.Write("\n\nS\325NAD - silpide arv s\365nas\n\n");
  WriteLengths(file, tally.words, kListedWordLengths, "%6i %6lld\n");
  file.Write("\n\nFRAASID - s\365nade arv fraasis\n\n");
  WriteLengths(file, tally.phrases, kListedPhraseLengths, "%6i %6lld\n");
  file.Write("\n\nLAUSED - s\365nade arv lauses\n\n");
  WriteLengths(file, tally.sentences, kListedSentenceLengths, "%6i %6lld\n");
  file.Write("\nDIFOONIDE SAGEDUSED\n\n");
  // Unlike the length lists, every pair is printed, zeros included: 3600 rows.
  for (int first = 0; first < kPhonemeCount; ++first) {
    for (int second = 0; second < kPhonemeCount; ++second) {
      file.Printf("%3s -> %3s  %5lld\n", Name(first).c_str(), Name(second).c_str(),
                  static_cast<long long>(tally.diphones[first][second]));
    }
  }
}

// The same counts as the text report, with fields separated by ';' and no padding.
void WriteCsvReport(TextFile& file, std::string_view text_name, const Tally& tally) {
  Totals totals = TotalsOf(tally);
  file.Write("SISEND : ");
  file.Write(text_name);
  // The blank without a line end starts the next line.
  file.Write("\n\n ");
  file.Printf("Foneeme;%lld\nSilpe;%lld\nS\365nu;%lld\nFraase;%lld\nLauseid;%lld\n\n",
              totals.phonemes, totals.syllables, totals.words, totals.phrases, totals.sentences);
  file.Write("\nFONEEMIDE SAGEDUSED\n\n");
  file.Write(
      "foneem;koguarv;r\365hulises silbis;r\365huta silbis;fraasi sees;fraasi viimases "
      "s\365nas\n");
  for (int i = 0; i < kPhonemeCount; ++i) {
    file.Printf("%s;%lld;%lld;%lld;%lld;%lld\n", Name(i).c_str(),
                static_cast<long long>(tally.all[i]), static_cast<long long>(tally.stressed[i]),
                static_cast<long long>(tally.unstressed[i]),
                static_cast<long long>(tally.inside_phrase[i]),
                static_cast<long long>(tally.phrase_last_word[i]));
  }
  file.Write("\n\nDIFTONGIDE SAGEDUSED\n");
  file.Write("\ndiftong;sagedus\n");
  for (const ReportedDiphthong& d : ReportedDiphthongs()) {
    file.Printf("%s;%lld\n", DiphthongName(d.row, d.column).c_str(),
                static_cast<long long>(tally.diphthongs[d.row][d.column]));
  }
  file.Write("\n\nSILBISTRUKTUUR\n");
  file.Write("\nfoneeme silbis;sagedus\n");
  WriteLengths(file, tally.syllables, kListedSyllableLengths, "%i;%lld\n");
  file.Write("\n\nS\325NASTRUKTUUR\n");
  file.Write("\nsilpe s\365nas;sagedus\n");
  WriteLengths(file, tally.words, kListedWordLengths, "%i;%lld\n");
  file.Write("\n\nFRAASISTRUKTUUR\n");
  file.Write("\ns\365nu fraasis;sagedus\n");
  WriteLengths(file, tally.phrases, kListedPhraseLengths, "%i;%lld\n");
  file.Write("\n\nLAUSESTRUKTUUR\n");
  file.Write("\ns\365nu lauses; sagedus\n");
  WriteLengths(file, tally.sentences, kListedSentenceLengths, "%i;%lld\n");
  file.Write("\n\nDIFOONIDE SAGEDUSTABEL\n");
  // Each header name is followed by ';', so the header row and every matrix row end with a
  // trailing separator.
  file.Write("\ndifoon;");
  for (int i = 0; i < kPhonemeCount; ++i) {
    file.Write(PhonemeName(i));
    file.Write(";");
  }
  // Row is the first phoneme, column the second; each row opens with its own line end, which also
  // ends the header row.
  for (int first = 0; first < kPhonemeCount; ++first) {
    file.Write("\n");
    file.Write(PhonemeName(first));
    file.Write(";");
    for (int second = 0; second < kPhonemeCount; ++second) {
      file.Printf("%lld;", static_cast<long long>(tally.diphones[first][second]));
    }
  }
  // Ends the last matrix row, which no following row ends.
  file.Write("\n");
}

}  // namespace pipeline
