// Names of the files that pass between brenvik, brenfold and brentally.
//
// Every per-text file lies in the folder "analyysi_vahetulemused/" below the
// working directory and is named by the text's stem: the command-line name
// cut before its first '.'. brenvik reads "<stem>_ela.txt" and writes
// "<stem>_hl.txt" and "<stem>_hld.txt"; brenfold writes one file per
// sentence; brentally writes its reports into "../".
#ifndef PIPELINE_COMMON_FILE_NAMES_H_
#define PIPELINE_COMMON_FILE_NAMES_H_

#include <string>
#include <string_view>

namespace pipeline {

// The folder of the per-text files, relative to the working directory. No
// program creates it; the user provides it.
inline constexpr std::string_view kAnalysisFolder = "analyysi_vahetulemused/";

inline constexpr std::string_view kSourceTextSuffix = "_ela.txt";
inline constexpr std::string_view kPhoneticListSuffix = "_hl.txt";
inline constexpr std::string_view kMergedListSuffix = "_hld.txt";
inline constexpr std::string_view kReportTextSuffix = "_analyysi_tulem.txt";
inline constexpr std::string_view kReportCsvSuffix = "_analyysi_tulem.csv";
inline constexpr std::string_view kReportFolder = "../";

// The text name cut before its first '.'; a name without '.' is taken whole,
// a name beginning with '.' gives an empty stem.
std::string TextStem(std::string_view text_name);

// kAnalysisFolder followed by the stem.
std::string TextBaseName(std::string_view text_stem);

}  // namespace pipeline

#endif  // PIPELINE_COMMON_FILE_NAMES_H_
