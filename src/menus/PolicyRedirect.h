#pragma once
// The privacy-policy link: a short tap (under half a second) opens the policy in the browser;
// a longer press opens nothing.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class PolicyRedirect : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void EveryFrame() override;
  void PointerDown(const fl::PointerEvent& event) override;
  void PointerUp(const fl::PointerEvent& event) override;

 private:
  float _Timer = 0.0f;
  bool _IsPressed = false;
};
