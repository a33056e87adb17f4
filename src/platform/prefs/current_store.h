#pragma once
// The program's preference store, opened by the application at start-up.

#include "platform/prefs/preference_store.h"

namespace fl {

// The store in use; an in-memory store with no file until the application sets one.
PreferenceStore& Preferences();
void SetPreferences(PreferenceStore* store);

}  // namespace fl
