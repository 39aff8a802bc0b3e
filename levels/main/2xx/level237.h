#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A dog guards the fish a cat wants, its eyes on the bone. Swing the bone
// fast enough and the dog gets dizzy; only then can the cat be dragged to
// the fish. A cat dragged earlier is caught and put back.
class Level237 : public engine::Component {
 public:
  engine::AudioClipRef catchSound;
  engine::AudioClipRef eatSound;
  engine::AudioClipRef dizzySound;
  engine::Handle<engine::GameObject> fish;
  engine::Handle<engine::GameObject> catMouth;  // where the fish goes when eaten
  float speedToGetDizzy = 20;                   // average bone movement per frame, canvas units
  engine::Handle<DraggableItem> cat;            // with a TriggerEmitter, a box collider and its steps
  engine::Handle<engine::GameObject> dog;
  std::vector<engine::Handle<engine::GameObject>> eyes;  // two, beside the dog in the same parent
  engine::Handle<engine::GameObject> bone;               // carries a DraggableItem
  engine::Handle<engine::GameObject> dogDizzy;

  Level237();
  void Start() override;
  void LateUpdate() override;

 private:
  void Calc();
  void CatDragStarted();
  void Caught();
  void Reset();
  void Eat();
  void Steps(bool on);

  engine::Vec2 boneLastPos{};
  bool isDizzy = false;
  bool isBoneHolding = false;
  engine::Vec2 catStartPos{};
  engine::Vec2 dogStartPos{};
  std::vector<engine::Vec2> eyeStartPoses;
  std::vector<engine::Vec2> eyeOffset;
  std::vector<float> speed;  // the bone's movement in each frame since the last evaluation

  static constexpr float kWindow = 2;  // seconds between evaluations
  static constexpr float kCatchAfter = 0.2f;
  static constexpr float kChaseSeconds = 1;
  static constexpr float kEatSeconds = 1;
  static constexpr float kLook = 10;  // how far the eyes turn towards the held bone
};

// Registers Level237 and the fields a scene fills.
void register_level237(engine::TypeRegistry& r);
