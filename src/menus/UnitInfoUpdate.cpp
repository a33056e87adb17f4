/*
 * Fills the information panel from the two shared values infomenuunit (the held kind, 0 for none)
 * and fraction (the side). Aktualizuj runs once on creation and again whenever an icon is pressed
 * or released. It takes the figures from unit_figures, the picture from the panel's own fields and
 * the words from _LocalizedWords by index.
 */
#include "menus/UnitInfoUpdate.h"

#include <string>

#include "menus/side_pictures.h"
#include "menus/unit_figures.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "state/SavedValues.h"
#include "state/initscript.h"

namespace {
// Offsets into _LocalizedWords: the caption of row 2 is at 8 + 2 - 1 = 9, the description of kind
// 3 at 12 + 3 - 1 = 14.
constexpr int kFirstCaption = 8;
constexpr int kFirstDescription = 12;
}  // namespace

void UnitInfoUpdate::Created() {
  unitimg = imageGO ? imageGO->Get<fl::UiImage>() : nullptr;
  Aktualizuj();
}

// An index past the list or an unset entry gives an empty text, so a short word list leaves gaps
// instead of failing.
std::string UnitInfoUpdate::Word(int index) const {
  if (index < 0 || index >= static_cast<int>(_LocalizedWords.size())) return "";
  return _LocalizedWords[index] ? _LocalizedWords[index]->GetLocalizedWord() : "";
}

void UnitInfoUpdate::Aktualizuj() {
  fl::UiLabel* rows[unit_figures::kRows] = {unitinfotext1.get(), unitinfotext2.get(),
                                            unitinfotext3.get(), unitinfotext4.get()};
  const int kind = initscript::infomenuunit;
  if (infoParent) infoParent->SetActive(kind != 0);
  if (kind == 0) {
    for (fl::UiLabel* label :
         {unitnametext.get(), rows[0], rows[1], rows[2], rows[3], unitinfotext5.get()}) {
      if (label) label->text.clear();
    }
  }
  const int side = initscript::fraction;
  const unit_figures::Figures* figures = unit_figures::Of(side, kind);
  // Ends the call for kind 0 as well, whose texts were cleared above. Any other unknown kind or
  // side leaves the previous texts and picture in place.
  if (!figures) return;
  const KindPictures us{&USimg1, &USimg2, &USimg3, &USimg4, &USimg5, &USimg6, &USimg7, &USimg8};
  const KindPictures ger{&GERimg1, &GERimg2, &GERimg3, &GERimg4,
                         &GERimg5, &GERimg6, &GERimg7, &GERimg8};
  // SidePicture accepts the same sides and kinds as unit_figures::Of, so its result is not null
  // once figures were found; widen one and the other must follow.
  if (unitimg) unitimg->picture = *SidePicture(side, kind, us, ger);
  if (unitnametext) unitnametext->text = Word(kind - 1);
  const int language = SavedValues::_Language;
  for (int row = 1; row <= unit_figures::kRows; ++row) {
    if (!rows[row - 1]) continue;
    rows[row - 1]->text =
        Word(kFirstCaption + row - 1) + unit_figures::Row(*figures, row, language);
  }
  if (unitinfotext5) unitinfotext5->text = Word(kFirstDescription + kind - 1);
}

void UnitInfoUpdate::Register(fl::TypeTable& table) {
  using T = UnitInfoUpdate;
  // Held in a variable because the picture fields are added to the same type in the loops below.
  auto type = table.Type<T>("UnitInfoUpdate");
  type.Field("unitnametext", &T::unitnametext)
      .Field("unitinfotext1", &T::unitinfotext1)
      .Field("unitinfotext2", &T::unitinfotext2)
      .Field("unitinfotext3", &T::unitinfotext3)
      .Field("unitinfotext4", &T::unitinfotext4)
      .Field("unitinfotext5", &T::unitinfotext5)
      .Field("imageGO", &T::imageGO)
      .Field("infoParent", &T::infoParent)
      .Field("_LocalizedWords", &T::_LocalizedWords)
      .Operation("Aktualizuj", &T::Aktualizuj);
  fl::AssetRef T::*us[] = {&T::USimg1, &T::USimg2, &T::USimg3, &T::USimg4,
                           &T::USimg5, &T::USimg6, &T::USimg7, &T::USimg8};
  fl::AssetRef T::*ger[] = {&T::GERimg1, &T::GERimg2, &T::GERimg3, &T::GERimg4,
                            &T::GERimg5, &T::GERimg6, &T::GERimg7, &T::GERimg8};
  // Position k must hold the member numbered k + 1, since the field name is built from k: k = 0
  // registers "USimg1".
  for (int k = 0; k < 8; ++k) type.Field("USimg" + std::to_string(k + 1), us[k]);
  for (int k = 0; k < 8; ++k) type.Field("GERimg" + std::to_string(k + 1), ger[k]);
}
