#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A virus with six arms. A torn-off arm grows back a second later unless an
// antidote holds the place where it grew; with every place held after a
// tear-off, the virus dies.
class Virus10 : public engine::Component {
 public:
  engine::AudioClipRef armRipOffAudio, dieAudio;
  engine::Handle<engine::Image> body;
  engine::SpriteRef scaredSprite;
  float dist = 150;
  float dur = 1;
  std::vector<engine::Handle<SwipeableItem>> arms;           // each shows its first child's image
  std::vector<engine::Handle<TriggerEmitter>> armTriggers;  // where arm i grows
  std::vector<int> touches;                                 // antidotes inside each place
  std::vector<bool> isWaitingToSpawn;
  std::vector<engine::Vec2> startPos;
  int count = 0;
  bool over = false;

  static constexpr float kRegrowCheck = 1, kRegrowFor = 0.25f, kWinAfterDeath = 1;

  void Start() override;

 private:
  void TornOff(size_t i);
  void RegrowCheck(size_t i);
  void Regrow(size_t i);
  void Left(size_t i);
  bool AllHeld() const;
  void Die();
  engine::Image* ArmImage(size_t i) const;
};

// Registers Virus10 and the fields a scene fills.
void register_virus10(engine::TypeRegistry& r);
