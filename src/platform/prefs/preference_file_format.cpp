/*
 * Turns a preference map into the file's text and back. Keys and values are escaped on the way
 * out, which leaves raw tabs and newlines to act purely as separators on the way in. Parsing
 * carries on past a bad line: it keeps the entries it can read and notes the rest in `damaged` and
 * `unreadable_lines`. The count on the end line shows whether whole lines were lost or added.
 */
#include "platform/prefs/preference_file_format.h"

#include "platform/prefs/text_escape.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <vector>

namespace fl {
namespace {

constexpr std::string_view kHeader = "frontline44 preferences 1";
constexpr std::string_view kEndTag = "end";

// Gives one part more than there are separators, so empty text yields one empty part and back() is
// valid on the result. The parts point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

struct ParsedLine {
  std::string key;
  PreferenceValue value;
};

std::optional<ParsedLine> ParseEntryLine(std::string_view line) {
  const auto fields = Split(line, '\t');
  if (fields.size() != 3) return std::nullopt;
  auto key = UnescapeText(fields[0]);
  auto type = ParseTypeName(fields[1]);
  auto text = UnescapeText(fields[2]);
  if (!key || !type || !text) return std::nullopt;
  auto value = ParseValueText(*type, *text);
  if (!value) return std::nullopt;
  return ParsedLine{std::move(*key), std::move(*value)};
}

// "end", a tab and "3" give 3; "3x" fails because from_chars stops before the end. An entry has
// three fields, so a key named "end" is not mistaken for this line.
std::optional<long> ParseEndLine(std::string_view line) {
  const auto fields = Split(line, '\t');
  if (fields.size() != 2 || fields[0] != kEndTag) return std::nullopt;
  long count = 0;
  const char* end = fields[1].data() + fields[1].size();
  auto [stop, error] = std::from_chars(fields[1].data(), end, count);
  if (error != std::errc() || stop != end) return std::nullopt;
  return count;
}

}  // namespace

std::string FormatPreferenceFile(const PreferenceMap& entries) {
  std::string text = fmt::format("{}\n", kHeader);
  for (const auto& [key, value] : entries) {
    text += fmt::format("{}\t{}\t{}\n", EscapeText(key), TypeName(TypeOf(value)),
                        EscapeText(ValueText(value)));
  }
  text += fmt::format("{}\t{}\n", kEndTag, entries.size());
  return text;
}

ParsedPreferenceFile ParsePreferenceFile(std::string_view text) {
  ParsedPreferenceFile parsed;
  auto lines = Split(text, '\n');
  // What follows the last newline is a cut-off line (or nothing, in a whole file).
  if (!lines.back().empty()) {
    parsed.damaged = true;
    ++parsed.unreadable_lines;
  }
  // The last part goes even when it holds text: a cut-off value could still parse, as 1280 cut to
  // 12 would.
  lines.pop_back();

  long entry_lines = 0;
  bool ended = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // Tolerate an editor that saved with CR LF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (i == 0 && line == kHeader) continue;
    // A wrong first line is not skipped but read on as an entry, so a file that lost just its
    // header keeps its first preference.
    if (i == 0) parsed.damaged = true;
    if (ended) {
      parsed.damaged = true;
      ++parsed.unreadable_lines;
      continue;
    }
    if (auto count = ParseEndLine(line)) {
      ended = true;
      if (*count != entry_lines) parsed.damaged = true;
      continue;
    }
    // Counted before parsing, so an unreadable line still matches the end line's count, which then
    // reveals only missing or extra lines.
    ++entry_lines;
    auto entry = ParseEntryLine(line);
    if (!entry) {
      parsed.damaged = true;
      ++parsed.unreadable_lines;
      continue;
    }
    const bool added =
        parsed.entries.insert_or_assign(std::move(entry->key), std::move(entry->value)).second;
    if (!added) parsed.damaged = true;  // a repeated key: the later line wins
  }
  if (!ended) parsed.damaged = true;
  return parsed;
}

}  // namespace fl
