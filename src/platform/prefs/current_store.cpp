/*
 * Hands out the store last given to SetPreferences, which stays the caller's, or else a lazily
 * built in-memory one.
 */
#include "platform/prefs/current_store.h"

namespace fl {
namespace {

PreferenceStore* g_store = nullptr;

}  // namespace

PreferenceStore& Preferences() {
  if (!g_store) {
    static PreferenceStore in_memory = PreferenceStore::Open({});
    return in_memory;
  }
  return *g_store;
}

void SetPreferences(PreferenceStore* store) {
  g_store = store;
}

}  // namespace fl
