/*
 * Names the client's result codes and keeps the one client the program uses. SetAds replaces it,
 * and Ads returns it or falls back to an offline service.
 */
#include "platform/ads/ad_client.h"

#include "platform/ads/offline_ad_service.h"

namespace fl {
namespace {
// Not owned: a client must outlive its use here or be taken out with SetAds(nullptr), which brings
// the fallback back.
AdClient* current = nullptr;
}

std::string_view NameOf(AdInitializationError error) {
  switch (error) {
    case AdInitializationError::kInternalError:
      return "InternalError";
    case AdInitializationError::kInvalidArgument:
      return "InvalidArgument";
    case AdInitializationError::kNoConnection:
      return "NoConnection";
  }
  // Reached only by a value that is none of the enumerators; the switches have no default, and
  // each function ends in such a general name.
  return "InternalError";
}

std::string_view NameOf(AdLoadError error) {
  switch (error) {
    case AdLoadError::kNotInitialized:
      return "NotInitialized";
    case AdLoadError::kNoFill:
      return "NoFill";
    case AdLoadError::kInvalidArgument:
      return "InvalidArgument";
    case AdLoadError::kInternalError:
      return "InternalError";
  }
  return "InternalError";
}

std::string_view NameOf(AdShowError error) {
  switch (error) {
    case AdShowError::kNotInitialized:
      return "NotInitialized";
    case AdShowError::kNotReady:
      return "NotReady";
    case AdShowError::kAlreadyShowing:
      return "AlreadyShowing";
    case AdShowError::kPlayerError:
      return "PlayerError";
  }
  return "PlayerError";
}

std::string_view NameOf(AdCompletion state) {
  switch (state) {
    case AdCompletion::kSkipped:
      return "Skipped";
    case AdCompletion::kCompleted:
      return "Completed";
    case AdCompletion::kUndetermined:
      return "Undetermined";
  }
  return "Undetermined";
}

AdClient& Ads() {
  // Built on the first call and kept until the program ends, so its loaded placements and pending
  // reports last between calls.
  static OfflineAdService fallback{OfflineAdSettings{}};
  return current ? *current : fallback;
}

void SetAds(AdClient* client) {
  current = client;
}

}  // namespace fl
