// The output lines: every accepted analysis and derivation becomes text in
// `output_buffer` here, in the selected output form.
//
// The form-1 analysis line:
//   [?]word =shown_stem  (form_code[^]  >prefix+marker+lemma !type_code
// Output forms 2 and 3 write the same line with the form code converted
// (output_codes.cc). Output form 4 writes a form-4 part in front of the
// form-1 line: lemma, ending, part of speech and the form-4 text, then
// " // " 0xA4 " " and the line itself; a type code with two part-of-speech
// letters gives two such lines. Derivation lines hold no "  (" and so look
// the same in forms 1 to 3; form 4 writes none, but marks the end of the
// base with '=' in the lemma of the form-4 line written just before.
#include <string>

#include "analyser/engine.h"

namespace sanvik {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The part a form-4 line opens with, and the byte 0xA4 between the form-4
// part and the form-1 line.
constexpr std::string_view kForm4Indent = "    ";
constexpr std::string_view kForm4Separator = " // \xA4 ";
// An ending longer than this is cut in the form-4 part.
constexpr std::size_t kForm4EndingLimit = 100;

// The lemma as the form-4 part shows it: a verb (fourth type character 'V')
// without its final "ma".
std::string Form4Lemma(const std::string& lemma, const std::string& type_code) {
  if (type_code.size() >= 4 && type_code[3] == 'V' && lemma.size() >= 2 &&
      lemma.compare(lemma.size() - 2, 2, "ma") == 0) {
    return lemma.substr(0, lemma.size() - 2);
  }
  return lemma;
}

// '+' becomes '_', then one left-to-right pass makes every "__" a single
// '_' (so three in a row become two).
std::string JoinWithUnderscores(std::string text) {
  for (char& c : text) {
    if (c == '+') c = '_';
  }
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    joined.push_back(text[i]);
    if (text[i] == '_' && i + 1 < text.size() && text[i + 1] == '_') ++i;
  }
  return joined;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void reset_analysis(sanvikblokk& record) {
  record.word.clear();
  record.stem.clear();
  record.type_item.clear();
  record.lemma_candidate.clear();
  record.ending.assign(1, '0');  // "0": no ending
  record.clitic_removed = 0;
}

void Engine::emit_line(std::string line) {
  if (answer_full || output_buffer.size() >= output_limit) {
    answer_full = 1;
    return;
  }
  convert_line_codes(line);
  output_buffer.append(line);
  output_buffer.append(kLineEnd);
}

void Engine::emit_analysis_line(sanvikblokk& record) {
  if (collecting_first_components) {
    ++lines_given;
    keep_first_component(record);
    return;
  }
  std::string lemma_marker;
  if (compound_mode && !check_compound_restrictions(record, lemma_marker)) return;
  ++lines_given;

  std::string line;
  if (guess_pass) line += '?';
  line += current_word;
  line += " =";
  line += record.shown_stem;
  line += "  (";
  line += record.form_code;
  if (record.clitic_removed) line += '^';
  line += "  >";
  line += compound_prefix;
  line += lemma_marker;
  line += record.lemma;
  line += " !";
  line += substitute_type_code(record.type_code);

  if (output_form != 4) {
    emit_line(std::move(line));
    analysis_line_emitted = 1;
    return;
  }

  const std::string& type_code = record.type_code;
  std::string part = JoinWithUnderscores(std::string(kForm4Indent) + compound_prefix + lemma_marker +
                                         Form4Lemma(record.lemma, type_code));
  std::string ending;
  if (StartsWith(current_word, record.shown_stem)) {
    ending = current_word.substr(record.shown_stem.size(), kForm4EndingLimit);
  } else {
    ending = record.ending;
  }
  if (ending.empty()) ending = "0";
  // A type code too short to carry a part-of-speech letter shows none.
  const std::string part_of_speech = type_code.size() >= 4 ? type_code.substr(3, 1) : std::string();
  part += "+" + ending + " //_";
  const std::size_t letter_position = part.size();
  part += part_of_speech + "_";
  const std::string form_text = convert_code_for_form(record.form_code, 4);
  if (!form_text.empty()) part += " " + form_text + ",";
  part += kForm4Separator;
  if (type_code.size() > 4) {
    emit_line(part + line);
    part[letter_position] = type_code[4];
  }
  emit_line(part + line);
  analysis_line_emitted = 1;
}

void Engine::emit_derivation_line(sanvikblokk& record) {
  if (collecting_first_components) {
    ++lines_given;
    keep_first_component(record);
    return;
  }
  std::string lemma_marker;
  if (compound_mode && !check_compound_restrictions(record, lemma_marker)) return;
  ++lines_given;

  if (output_form != 4) {
    std::string line = guess_pass ? "?\"" : "\"";
    line += compound_prefix;
    line += record.lemma;
    line += " %";
    line += record.derivation_base;
    line += "  )";
    line += record.derivation_label;
    if (record.clitic_removed) line += '^';
    line += "  <";
    line += compound_prefix;
    line += lemma_marker;
    line += record.base_lemma;
    line += " ;";
    line += substitute_type_code(record.type_code);
    emit_line(std::move(line));
  } else if (analysis_line_emitted && !answer_full) {
    // Mark the end of the base in the lemma of the form-4 line just written:
    // the base is looked for in the lemma from the rightmost start at which
    // it still ends before the lemma's last character, leftwards.
    std::string lemma = Form4Lemma(record.lemma, record.type_code);
    const std::string& base = record.derivation_base;
    if (!base.empty() && base.size() < lemma.size()) {
      for (std::size_t start = lemma.size() - base.size(); start-- > 0;) {
        if (lemma.compare(start, base.size(), base) == 0) {
          lemma.insert(start + base.size(), 1, '=');
          break;
        }
      }
    }
    const std::string marked =
        JoinWithUnderscores(std::string(kForm4Indent) + compound_prefix + lemma_marker + lemma);
    const std::size_t mark = marked.find('=');
    if (mark != std::string::npos && !output_buffer.empty()) {
      // The last line runs from after the CR LF before the final one (or
      // from the start) to the final CR LF (or the end).
      std::size_t line_end = output_buffer.size();
      if (output_buffer.size() >= kLineEnd.size() &&
          output_buffer.compare(line_end - kLineEnd.size(), kLineEnd.size(), kLineEnd) == 0) {
        line_end -= kLineEnd.size();
      }
      const std::size_t previous_end = output_buffer.rfind(kLineEnd, line_end == 0 ? 0 : line_end - 1);
      std::size_t line_start = 0;
      if (previous_end != std::string::npos && previous_end + kLineEnd.size() <= line_end) {
        line_start = previous_end + kLineEnd.size();
      }
      // A line shorter than the mark's position gets the mark at its end,
      // never inside or after its line end.
      const std::size_t position = line_start + mark < line_end ? line_start + mark : line_end;
      output_buffer.insert(position, 1, '=');
    }
  }
  analysis_line_emitted = 0;
}

}  // namespace sanvik
