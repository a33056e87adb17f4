#pragma once
// Gives an interface element the local scale of the current language, or the scale it had
// at creation for a language without one (a zero vector).

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"
#include "platform/ui/ui_rect.h"

class LocalizationScaleChanger : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  // Local scales per language, despite the names.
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

  void Created() override;
  void BecameActive() override;

  void UpdateScale();

 private:
  fl::Ref<fl::UiRect> _Rect;  // none: the component stays inert
  fl::Vec3 _DefaultScale{0.0f};
};
