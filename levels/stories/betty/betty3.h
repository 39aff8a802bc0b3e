#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The sea monster with six arms. A swiped arm tears off and grows back a
// second later unless antidote lies where it grew, and as soon as the last
// antidote leaves that place. All six off and every place dosed, it dies.
class Betty3 : public engine::Component {
 public:
  static constexpr int kArms = 6;

  engine::AudioClipRef bubbleAudio;
  std::vector<engine::Handle<engine::GameObject>> stars;      // vanish with the monster
  std::vector<engine::Handle<engine::GameObject>> armImages;  // sway
  engine::Handle<engine::GameObject> mobRT, betty, mouth;
  engine::TemplateRef bubblePrefab;
  engine::AudioClipRef armRipOffAudio, dieAudio;
  engine::Handle<engine::Image> mob, body;
  engine::SpriteRef scaredSprite;
  float dist = 150;  // how far a torn-off arm flies
  float dur = 1;     // its flight and fade; the death takes twice as long
  std::vector<engine::Handle<SwipeableItem>> arms;
  std::vector<engine::Handle<TriggerEmitter>> armTriggers;  // where each arm grows
  std::vector<int> touches;              // antidotes inside each place now
  std::vector<bool> isWaitingToSpawn;    // off, waiting for its antidote to leave
  std::vector<engine::Vec2> startPos;
  engine::Vec2 bubbleRate;  // seconds between bubbles, x to y; the scene gives it
  float bubbleSpeed = 200;
  int count = 0;  // arms off now
  bool over = false;

  void Start() override;

 private:
  bool Ready() const;
  bool AllDosed() const;
  engine::Routine Bubble();
  engine::Routine MakeBubble();
  void TearOff(size_t i);
  void RegrowCheck(size_t i);
  void Regrow(size_t i);
  void Die();
};

// Registers Betty3 and the fields a scene fills.
void register_betty3(engine::TypeRegistry& r);
