#pragma once
// A simple player for headless runs (--autoplay) and tests. It plays as a person on the screen
// does: it presses the deployment buttons (the controller's SpawnSoldier operations) and
// taps flags through the pointer, after scrolling the camera's focus to them.
//
// Deployment: a mixed squad, each infantry kind of the troop slots kept near its share of what
// has been deployed: mostly riflemen, a few of the other kinds. While an enemy tank stands ahead it
// saves for a tank of its own, or else for air support, unless walking enemies outnumber its units;
// then it presses the cheapest button it can pay. Money piling up buys the dear kinds anyway.
// Marching: a held flag where its soldiers halt is tapped, one flag at a time.

#include <array>
#include <vector>

namespace fl {
class World;
}  // namespace fl
class gamecontrols;

class BattleAutoplayer {
 public:
  // Call once per frame, after the world's frame.
  void Play(fl::World& world);

 private:
  struct Offer {
    int slot;
    int kind;
    int price;
  };

  void Deploy(gamecontrols& controls);
  void MarchOn(fl::World& world);
  // The infantry kind the squad lacks most against its share, or none.
  const Offer* MostLacking(const std::vector<Offer>& offers) const;
  void Press(gamecontrols& controls, const Offer& offer);

  float clock_ = 0.0f;
  float deploy_timer_ = 0.0f;
  float march_timer_ = 0.0f;
  float last_aircraft_ = -1000.0f;
  std::array<int, 9> deployed_{};  // by unit kind
};
