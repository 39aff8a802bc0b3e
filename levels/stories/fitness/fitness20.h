#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A smoothie: the strawberries, the milk, the banana and the blueberries from the
// fridge dropped into the blender, which mixes them; the full blender brought
// to the girl wins. Anything else dropped in before the four are in loses.
class Fitness20 : public LevelBase {
 public:
  engine::AudioClipRef juiceAudio, mixerAudio, snapAudio, fridgeAudio;
  engine::Handle<engine::GameObject> girl1, girl2;  // before and after
  engine::Handle<TriggerEmitter> blender;           // its DraggableItem is off until it has mixed
  engine::Handle<engine::GameObject> blenderRT;     // shakes while mixing
  engine::Handle<ButtonExtended> fridge;            // the closed fridge
  std::vector<engine::Handle<engine::GameObject>> fridge2;  // the open fridge and what it holds
  engine::Handle<engine::GameObject> milk;          // the milk inside the blender
  engine::Handle<engine::GameObject> berry, banana, apple, blackBerry;  // pieces inside, scale 0 at the start
  engine::Handle<engine::Image> smoothie;
  int count = 0;  // ingredients in

  static constexpr int kIngredients = 4;
  static constexpr float kPieceSeconds = 0.75f, kAppleAfter = 0.5f, kMixSeconds = 2, kShakeStep = 0.1f;
  static constexpr int kShakes = 20;

  void Start() override;

 private:
  void Dropped(engine::Collider2D& other);
  void Piece(const engine::Handle<engine::GameObject>& piece, float delay = 0);
  void CheckWin();
};

// Registers Fitness20 and the fields a scene fills.
void register_fitness20(engine::TypeRegistry& r);
