// `split_first_part` with bounded work. See first_part_split.h.
#include "analyser/first_part_split.h"

#include <algorithm>
#include <utility>

namespace sanvik {

FirstPartIndex::FirstPartIndex(const FirstParts& parts) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::span<const std::string> group = parts.group(static_cast<unsigned char>(byte));
    std::vector<Entry>& entries = groups_[byte];
    entries.reserve(group.size());
    for (std::size_t rank = 0; rank < group.size(); ++rank) {
      entries.push_back({group[rank], static_cast<std::uint32_t>(rank)});
    }
    // Stable, so that of equal texts the first in the file stays.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.text < b.text; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.text == b.text; }),
                  entries.end());
  }
}

void FirstPartIndex::entries_at(std::string_view text, std::size_t position,
                                std::vector<std::uint32_t>& lengths) const {
  lengths.clear();
  if (position >= text.size()) return;
  const std::vector<Entry>& group = groups_[static_cast<unsigned char>(text[position])];
  const std::string_view rest = text.substr(position);
  // (rank, length) of every entry found, shortest first.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  // Invariant: the entries [low, high) all begin with rest[0, depth); an
  // entry of exactly that length sorts first among them.
  std::size_t low = 0;
  std::size_t high = group.size();
  for (std::size_t depth = 1; low < high; ++depth) {
    if (group[low].text.size() == depth) {
      found.emplace_back(group[low].rank, static_cast<std::uint32_t>(depth));
      ++low;
    }
    if (low == high || depth == rest.size()) break;
    if (high - low == 1) {
      // One entry left: compare the rest of it at once.
      const std::string& last = group[low].text;
      if (last.size() <= rest.size() &&
          rest.substr(depth, last.size() - depth) == std::string_view(last).substr(depth)) {
        found.emplace_back(group[low].rank, static_cast<std::uint32_t>(last.size()));
      }
      break;
    }
    const auto byte_at_depth = [depth](const Entry& entry) {
      return static_cast<unsigned char>(entry.text[depth]);
    };
    const unsigned char next = static_cast<unsigned char>(rest[depth]);
    const auto first = group.begin() + static_cast<std::ptrdiff_t>(low);
    const auto last = group.begin() + static_cast<std::ptrdiff_t>(high);
    const auto from = std::lower_bound(first, last, next, [&](const Entry& entry, unsigned char byte) {
      return byte_at_depth(entry) < byte;
    });
    const auto to = std::upper_bound(from, last, next, [&](unsigned char byte, const Entry& entry) {
      return byte < byte_at_depth(entry);
    });
    low = static_cast<std::size_t>(from - group.begin());
    high = static_cast<std::size_t>(to - group.begin());
  }
  std::sort(found.begin(), found.end());
  for (const auto& [rank, length] : found) lengths.push_back(length);
}

FirstPartSplits::FirstPartSplits(const FirstPartIndex& index, std::string_view word)
    : word_(word),
      first_(word.size() + 1, 0),
      splittable_(word.size() + 1, 0),
      dead_end_(word.size() + 1, 0) {
  // A position is reached when a chain of components from the start ends
  // there. A beginning of n bytes can be split when one entry is all of it,
  // or when a component of at least two bytes ends at n and starts at a
  // reached position (the components before it then leave at least two
  // bytes behind them).
  std::vector<std::uint8_t> reached(word.size() + 1, 0);
  if (!word.empty()) reached[0] = 1;
  std::vector<std::uint32_t> here;
  for (std::size_t position = 0; position < word.size(); ++position) {
    first_[position] = static_cast<std::uint32_t>(lengths_.size());
    if (reached[position] == 0) continue;
    index.entries_at(word, position, here);
    for (std::uint32_t length : here) {
      const std::size_t end = position + length;
      reached[end] = 1;
      if (position == 0 || length >= 2) splittable_[end] = 1;
      lengths_.push_back(length);
    }
  }
  first_[word.size()] = static_cast<std::uint32_t>(lengths_.size());
}

std::optional<std::string> FirstPartSplits::split(std::size_t n) {
  if (!splittable(n)) return std::nullopt;
  if (++search_ == 0) {
    std::fill(dead_end_.begin(), dead_end_.end(), 0);
    search_ = 1;
  }
  // The depth-first search, without recursion: one frame per component,
  // holding where it starts, the next of its entries to try and the length
  // of the one being followed.
  struct Frame {
    std::uint32_t position;
    std::uint32_t next;
    std::uint32_t chosen;
  };
  std::vector<Frame> frames{{0, first_[0], 0}};
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.next == first_[frame.position + 1]) {
      dead_end_[frame.position] = search_;
      frames.pop_back();
      continue;
    }
    const std::uint32_t length = lengths_[frame.next++];
    const std::size_t end = frame.position + length;
    if (end == n) {
      frame.chosen = length;
      std::string text;
      for (const Frame& component : frames) {
        if (!text.empty()) text += '+';
        text.append(word_.substr(component.position, component.chosen));
      }
      return text;
    }
    if (end + 2 <= n && dead_end_[end] != search_) {
      frame.chosen = length;
      frames.push_back({static_cast<std::uint32_t>(end), first_[end], 0});
    }
  }
  return std::nullopt;
}

std::optional<std::string> split_first_part(const FirstPartIndex& index, std::string_view text) {
  return FirstPartSplits(index, text).split(text.size());
}

}  // namespace sanvik
