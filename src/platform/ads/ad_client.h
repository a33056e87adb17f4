#pragma once
// The advertising client: initialise with a game identifier, load and show placements.
// Every outcome comes back later as a report to the listener given with the request, on
// the frame thread (the world calls DeliverReports through AdReportPump), never from
// inside the request itself.

#include <functional>
#include <string>
#include <string_view>

namespace fl {

enum class AdInitializationError { kInternalError, kInvalidArgument, kNoConnection };
enum class AdLoadError { kNotInitialized, kNoFill, kInvalidArgument, kInternalError };
enum class AdShowError { kNotInitialized, kNotReady, kAlreadyShowing, kPlayerError };
enum class AdCompletion { kSkipped, kCompleted, kUndetermined };

// Names as they appear in logs, settings and on the command line.
std::string_view NameOf(AdInitializationError error);
std::string_view NameOf(AdLoadError error);
std::string_view NameOf(AdShowError error);
std::string_view NameOf(AdCompletion state);

// The three listener roles. A report whose function is empty is dropped.
struct AdInitializationListener {
  std::function<void()> completed;
  std::function<void(AdInitializationError, const std::string& message)> failed;
};
struct AdLoadListener {
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, AdLoadError, const std::string& message)> failed;
};
struct AdShowListener {
  std::function<void(const std::string& placement, AdShowError, const std::string& message)> failed;
  std::function<void(const std::string& placement)> started;
  std::function<void(const std::string& placement)> clicked;
  std::function<void(const std::string& placement, AdCompletion)> completed;
};

class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual void Initialize(const std::string& game_id, bool test_mode,
                          AdInitializationListener listener) = 0;
  virtual void Load(const std::string& placement, AdLoadListener listener) = 0;
  virtual void Show(const std::string& placement, AdShowListener listener) = 0;
  // Delivers the reports that are due after `seconds` more of real time.
  virtual void DeliverReports(float seconds) = 0;
};

// The program's client: the one set last, else an offline service with its default
// settings.
AdClient& Ads();
void SetAds(AdClient* client);

}  // namespace fl
