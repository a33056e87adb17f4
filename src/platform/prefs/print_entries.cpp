#include "platform/prefs/print_entries.h"

#include "platform/prefs/text_escape.h"

#include <fmt/format.h>

namespace fl {

void PrintEntries(const PreferenceStore& store, std::FILE* out) {
  for (const auto& entry : store.Entries()) {
    const std::string value =
        entry.type == PreferenceType::kString ? EscapeText(entry.text) : entry.text;
    fmt::print(out, "{}\t{}\t{}\n", EscapeText(entry.key), TypeName(entry.type), value);
  }
}

}  // namespace fl
