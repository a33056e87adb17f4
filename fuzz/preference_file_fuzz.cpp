// The preference file reader on any bytes: it never crashes, and what it keeps is written
// back as a file that reads the same and undamaged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/prefs/preference_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fl::ParsedPreferenceFile parsed = fl::ParsePreferenceFile(text);
  const fl::ParsedPreferenceFile again =
      fl::ParsePreferenceFile(fl::FormatPreferenceFile(parsed.entries));
  if (again.damaged || again.entries != parsed.entries) __builtin_trap();
  return 0;
}
