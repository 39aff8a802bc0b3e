#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Four numbered viruses bob in the air. The antidote eats them in the order
// 1 to 4 and grows with each; the fourth wins. A virus out of turn swallows
// the antidote, and the level starts over in place.
class Virus5 : public engine::Component {
 public:
  engine::AudioClipRef eatAudio;
  // All the viruses; those to eat are named "virus1" to "virus4".
  std::vector<engine::Handle<engine::GameObject>> microbes;
  engine::Handle<TriggerEmitter> antidote;  // with a DraggableItem
  int count = 0;
  engine::Vec2 antidotePos{};
  std::array<bool, 4> dead{};

  static constexpr float kBob = 25, kBobSeconds = 1, kStartScale = 0.4f, kShrink = 0.5f, kSwallow = 1, kWinAfter = 1;

  void Start() override;

 private:
  void Touched(engine::GameObject& virus);
  void Eat(int n, engine::GameObject& virus);
  void Swallowed(engine::GameObject& virus);
  void Restore();
  void SetDrag(bool on);
};

// Registers Virus5 and the fields a scene fills.
void register_virus5(engine::TypeRegistry& r);
