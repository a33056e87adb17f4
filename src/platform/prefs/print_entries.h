#pragma once
// The listing behind --print-prefs.

#include "platform/prefs/preference_store.h"

#include <cstdio>

namespace fl {

// One line per entry, sorted by key: key<TAB>type<TAB>value, type being int, float or string.
// Keys and string values are escaped as in the file, so each entry stays on one line.
void PrintEntries(const PreferenceStore& store, std::FILE* out);

}  // namespace fl
