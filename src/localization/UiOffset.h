#pragma once
// Shifts an interface element from the position it had on its first frame by the vector of
// the current language; the shift is always from that start, so it never accumulates.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"
#include "platform/ui/ui_rect.h"

class UiOffset : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  // Position shifts per language, in canvas units.
  fl::Vec3 _EnglishOffset{0.0f};
  fl::Vec3 _FrenchOffset{0.0f};
  fl::Vec3 _GermanOffset{0.0f};
  fl::Vec3 _PolskiOffset{0.0f};
  fl::Vec3 _SpanishOffset{0.0f};
  fl::Vec3 _ItalianOffset{0.0f};
  fl::Vec3 _JapaneseOffset{0.0f};
  fl::Vec3 _CzechOffset{0.0f};
  fl::Vec3 _KoreanOffset{0.0f};
  fl::Vec3 _ChineseOffset{0.0f};
  fl::Vec3 _HindiOffset{0.0f};
  fl::Vec3 _ArabianOffset{0.0f};
  fl::Vec3 _TurkishOffset{0.0f};
  fl::Vec3 _RussianOffset{0.0f};

  void FirstFrame() override;
  void BecameActive() override;

  void UpdateOffset();

 private:
  fl::Ref<fl::UiRect> _Rect;  // taken on the first frame; until then the shift waits
  fl::Vec3 _StartPosition{0.0f};
};
