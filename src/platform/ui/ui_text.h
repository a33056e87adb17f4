#pragma once
// The program-wide language that every label is shaped in.

namespace fl {

class UiText {
 public:
  static constexpr int kLanguages = 14;

  // Index as the game saves it, 0 English … 13 Russian; other values are refused (false) and
  // the language stays as it was.
  static bool SetLanguage(int index);
  static int language() { return language_; }

 private:
  static inline int language_ = 0;
};

}  // namespace fl
