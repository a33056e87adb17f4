/*
 * Prints a store's entries as tab-separated lines, escaped so that no key or value can break the
 * columns.
 */
#include "platform/prefs/print_entries.h"

#include "platform/prefs/text_escape.h"

#include <fmt/format.h>

namespace fl {

void PrintEntries(const PreferenceStore& store, std::FILE* out) {
  for (const auto& entry : store.Entries()) {
    fmt::print(out, "{}\t{}\t{}\n", EscapeText(entry.key), TypeName(entry.type),
               EscapeText(entry.text));
  }
}

}  // namespace fl
