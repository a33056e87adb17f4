/*
 * Plays the part of an advertising service with its own clock, now_, and a queue of reports kept
 * by due time. Requests only queue closures; DeliverReports moves the clock and runs them. A show
 * goes from Show through StartShow to EndShow, with showing_ set throughout, and needs a finished
 * initialisation and a loaded placement first.
 */
#include "platform/ads/offline_ad_service.h"

#include <algorithm>

namespace fl {
namespace {

bool IsGameId(const std::string& id) {
  return !id.empty() &&
         std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void OfflineAdService::Schedule(float delay, std::function<void()> report) {
  // The delay counts from now_, which during a report is that report's own due time.
  due_.emplace(now_ + delay, std::move(report));
}

void OfflineAdService::Initialize(const std::string& game_id, bool /*test_mode*/,
                                  AdInitializationListener listener) {
  Schedule(settings_.initialize_seconds, [this, game_id, listener] {
    if (!IsGameId(game_id)) {
      if (listener.failed) {
        listener.failed(AdInitializationError::kInvalidArgument,
                        "game identifier \"" + game_id + "\" is not decimal digits");
      }
    } else if (settings_.initialization_failure) {
      if (listener.failed) {
        listener.failed(*settings_.initialization_failure, "offline service refused to start");
      }
    } else {
      initialized_ = true;
      if (listener.completed) listener.completed();
    }
  });
}

void OfflineAdService::Load(const std::string& placement, AdLoadListener listener) {
  // Judged when the report is due, so a load asked for during initialisation can succeed.
  Schedule(settings_.load_seconds, [this, placement, listener] {
    auto fail = [&](AdLoadError error, const std::string& message) {
      if (listener.failed) listener.failed(placement, error, message);
    };
    if (placement.empty()) return fail(AdLoadError::kInvalidArgument, "empty placement");
    if (!initialized_) return fail(AdLoadError::kNotInitialized, "service not initialised");
    if (!settings_.fill) return fail(AdLoadError::kNoFill, "no advertisement to show");
    loaded_.insert(placement);
    if (listener.loaded) listener.loaded(placement);
  });
}

void OfflineAdService::Show(const std::string& placement, AdShowListener listener) {
  // The queued closure copies the listener, as the reference ends with Show. Even with no delay
  // the report waits for DeliverReports; asked for inside a report, it still comes in that same
  // delivery.
  auto fail = [this, placement, &listener](AdShowError error, std::string message) {
    Schedule(0.0f, [placement, listener, error, message] {
      if (listener.failed) listener.failed(placement, error, message);
    });
  };
  // The refusals come before any state changes, so a failed show keeps its loaded advertisement
  // and does not turn the card.
  if (showing_) return fail(AdShowError::kAlreadyShowing, "another advertisement is showing");
  if (!initialized_) return fail(AdShowError::kNotInitialized, "service not initialised");
  if (!IsLoaded(placement)) return fail(AdShowError::kNotReady, "placement not loaded");
  if (settings_.show_failure) return fail(*settings_.show_failure, "overlay could not play");

  // A show uses up its load, so the placement has to be loaded again before it counts as ready.
  loaded_.erase(loaded_.find(placement));
  showing_ = ShowingAd{placement, next_card_, false, settings_.countdown_seconds};
  next_card_ = next_card_ == AdCard::kCampaign ? AdCard::kSurvival : AdCard::kCampaign;
  show_listener_ = std::move(listener);
  // Queued timers cannot be withdrawn, so each carries its show's number. If show 1 is closed
  // early and show 2 begins, the timer left from show 1 finds 2 and does nothing.
  const int serial = ++show_serial_;
  Schedule(settings_.show_start_seconds, [this, serial] { StartShow(serial); });
}

void OfflineAdService::StartShow(int serial) {
  if (!showing_ || serial != show_serial_) return;  // closed before it started
  showing_->started = true;
  countdown_end_ = now_ + settings_.countdown_seconds;
  if (show_listener_.started) show_listener_.started(showing_->placement);
  Schedule(settings_.countdown_seconds, [this, serial] {
    if (showing_ && serial == show_serial_) EndShow(AdCompletion::kCompleted);
  });
}

void OfflineAdService::CloseOverlay() {
  if (showing_) EndShow(AdCompletion::kSkipped);
}

void OfflineAdService::EndShow(AdCompletion natural) {
  // A configured outcome overrides how the show really ended, whether it was closed or ran out.
  const AdCompletion state = settings_.outcome.value_or(natural);
  AdShowListener listener = std::move(show_listener_);
  show_listener_ = {};
  const std::string placement = showing_->placement;
  // The show is cleared before its completion is queued, so the completed listener can ask for the
  // next one without being refused as already showing. The placement is copied first because the
  // reset destroys it.
  showing_.reset();
  Schedule(0.0f, [listener, placement, state] {
    if (listener.completed) listener.completed(placement, state);
  });
}

bool OfflineAdService::IsLoaded(std::string_view placement) const {
  return loaded_.find(placement) != loaded_.end();
}

void OfflineAdService::DeliverReports(float seconds) {
  const double until = now_ + seconds;
  // Each report runs at its own time, so what it asks for (a reward loads the next ad, a
  // start begins the countdown) is timed from then; anything due by `until` comes too.
  while (!due_.empty() && due_.begin()->first <= until) {
    // From 10.0 with 0.5 s to go, a report due at 10.2 that asks for another 0.2 s later gets it
    // in this call, at 10.4; one due at 10.6 waits. The maximum keeps the clock from running
    // backwards.
    now_ = std::max(now_, due_.begin()->first);
    // Taken out of the queue before it runs, since the report may itself add entries.
    auto report = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    report();
  }
  now_ = until;
  // Until the show has started, seconds_left stays at the full countdown set in Show.
  if (showing_ && showing_->started) {
    showing_->seconds_left = static_cast<float>(std::max(0.0, countdown_end_ - now_));
  }
}

}  // namespace fl
