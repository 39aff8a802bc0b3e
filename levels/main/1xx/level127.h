#pragma once

#include <array>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Animator;
class TypeRegistry;
}  // namespace engine

// Food for four fish; the script sits on the food, which the player drags.
// Each fish must be fed once: touching a fish ends the drag, feeds it (or,
// fed already, shows the wrong effect at it without a reset), and when all
// four have eaten the food goes and the level wins.
class Level127 : public engine::Component {
 public:
  engine::AudioClipRef ses;            // feeding
  engine::Handle<engine::Animator> yem;  // the food's animator, state "anim"; on this object
  engine::Handle<TriggerEmitter> fish1, fish2, fish3, fish4;
  DraggableItem* di = nullptr;  // this object's own
  std::array<bool, 4> fed{};

  void Start() override;
  // Animation event at the end of "anim".
  void animEnded();
  void IsWin();

 private:
  void Touched(int i);
  void PlayAnim();

  bool over_ = false;
};

// Registers Level127 and the fields a scene fills.
void register_level127(engine::TypeRegistry& r);
