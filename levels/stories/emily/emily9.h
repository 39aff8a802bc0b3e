#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A cow and two sheep pace over three trapdoors worked by three switches:
// the cow belongs in the middle pit, both sheep in the left one.
class Emily9 : public engine::Component {
 public:
  engine::AudioClipRef switchAudio, fallAudio;
  float posMax = 340;  // the animals turn at anchored x +-posMax
  engine::Handle<engine::GameObject> cow, sheep1, sheep2;  // cleared when fallen
  std::vector<engine::Handle<ButtonExtended>> buttons;     // the switches: left, middle, right
  std::vector<engine::Handle<engine::GameObject>> levers;  // one per switch
  std::vector<engine::Handle<engine::GameObject>> platforms;  // one trapdoor per switch
  std::vector<bool> buttonsStates{false, false, false};      // trapdoor i is open
  float moveSpeed = 150;  // canvas units per second
  float cowDir = -1, sheep1Dir = -1, sheep2Dir = -1;
  bool over = false;  // won, or failing
  int count = 0;      // animals in their own pit

  enum Pit { None = -1, Left = 0, Middle = 1, Right = 2 };
  static constexpr int kAnimals = 3;
  static constexpr float kPitY = -220, kFallSeconds = 1, kWinAfter = 1;

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Toggle(size_t i);
  // Paces one animal and drops it where a trapdoor is open under it.
  void Walk(engine::Handle<engine::GameObject>& animal, float& dir, Pit own);
  Pit PitUnder(float x) const;
  void Drop(engine::GameObject& animal, bool right);
};

// Registers Emily9 and the fields a scene fills.
void register_emily9(engine::TypeRegistry& r);
