#pragma once
// An interface image shown only for one side; it looks at the side again every fifth frame,
// so a side chosen while it is on screen shows within five frames.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

namespace fl {
class UiImage;
}

class ActivateImageByFraction : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  int _ActiveIfFraction = 0;  // the side the image belongs to

  void FirstFrame() override;
  void EveryFrame() override;
  void ActiveCheck();

 private:
  int _Counter = 0;
  fl::UiImage* _Image = nullptr;
};
