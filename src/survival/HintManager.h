#pragma once
// The hint pages shown before the first survival run: one page at a time, turned by the
// okay button no faster than once a second; the last page fades the menu out and the
// survival scene loads two seconds later.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class HintManager : public fl::Behaviour {
 public:
  std::vector<fl::Ref<fl::SceneObject>> _Hints;
  fl::Ref<fl::SceneObject> _OkayButton;
  fl::Ref<fl::SceneObject> _QuickTutorialText;
  float _MinimumTime = 1.0f;
  int _ActualHint = 0;
  fl::TemplateRef _ClickSound;

  void FirstFrame() override;
  void EveryFrame() override;

  void ShowNextHint();
  void DeactivateAllHints();

  static void Register(fl::TypeTable& table);

 private:
  void ShowHint(int pIndex);

  float _Timer = 0.0f;
  float _LoadSceneTimer = 0.0f;
};
