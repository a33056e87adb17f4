#pragma once
// The text form of the preference file:
//
//   frontline44 preferences 1
//   <key><TAB><type><TAB><value>      one line per entry, key and value escaped
//   end<TAB><number of entries>
//
// Every line ends with a newline, so a file cut anywhere is recognised as damaged.

#include "platform/prefs/preference_value.h"

#include <map>
#include <string>
#include <string_view>

namespace fl {

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string FormatPreferenceFile(const PreferenceMap& entries);

struct ParsedPreferenceFile {
  PreferenceMap entries;  // every entry that could be read
  int unreadable_lines = 0;
  bool damaged = false;  // anything at all out of place, including a wrong or missing end line
};

ParsedPreferenceFile ParsePreferenceFile(std::string_view text);

}  // namespace fl
