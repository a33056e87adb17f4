#pragma once
// Holder of the saved interface-language fields.

#include "platform/core/behaviour.h"

class SavedValues : public fl::Behaviour {
 public:
  // 0 … 13: English, French, German, Polish, Spanish, Italian, Japanese, Czech, Korean,
  // Chinese, Hindi, Arabic, Turkish, Russian.
  static inline int _Language = 0;
  // 1 once the language selection has been offered on the first run.
  static inline int _LanguageSet = 0;
};
