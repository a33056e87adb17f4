#pragma once
// A value or the reason it could not be made; the audio layer never throws.

#include <optional>
#include <string>
#include <utility>

namespace fl {

template <typename T>
class AudioResult {
 public:
  AudioResult(T value) : value_(std::move(value)) {}
  static AudioResult Failure(std::string error) { return AudioResult(std::move(error), 0); }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  T& Value() { return *value_; }
  const T& Value() const { return *value_; }
  const std::string& Error() const { return error_; }

 private:
  AudioResult(std::string error, int) : error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

}  // namespace fl
