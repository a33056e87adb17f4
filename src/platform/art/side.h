#pragma once
// The two armies; the numbers match the game's side code (0 US, 1 Wehrmacht).

namespace fl {

enum class Side { kUs = 0, kGerman = 1 };

}  // namespace fl
