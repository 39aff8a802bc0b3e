#pragma once

#include <vector>

#include "engine/object/component.h"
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

// The two gaps covered with leaves and the insect called, the frog leaps
// after it across the water; with Tom on its back it carries him over.
class Tom15 : public engine::Component {
 public:
  engine::AudioClipRef jumpAudio, bugAppearAudio, bugEatAudio;
  std::vector<engine::Handle<TriggerEmitter>> leaves;  // draggable
  engine::Handle<TriggerEmitter> cat;                  // draggable
  engine::Handle<ButtonExtended> bugButton;
  engine::Handle<engine::GameObject> bug;  // hidden at first
  engine::Handle<engine::Image> frog;      // its object's box collider is named "frog"
  engine::SpriteRef frogWithCat;
  int leafCount = 0;

  static constexpr int kGaps = 2;
  static constexpr float kWinAfter = 1;

  void Start() override;

  // Called by the scene's animations: the end of the leap across, the end
  // of the leap back, and each hop.
  void Frog1Ended();
  void Frog2Ended();
  void PlayJump();

 private:
  void LeafIn(TriggerEmitter& leaf, engine::Collider2D& other);
  void CheckLeap();
  void FrogCollider(bool on);
};

// Registers Tom15, the fields a scene fills and the methods its animations call.
void register_tom15(engine::TypeRegistry& r);
