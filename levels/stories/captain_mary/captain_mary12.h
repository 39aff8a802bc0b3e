#pragma once

#include <array>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class SwipeableItem;

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

// The light beam through the dark cave: swipe the hats off the crewmen and
// place them so that the beam bounces off their bald heads, twice, onto the
// glass. The beam is traced afresh every frame.
class CaptainMary12 : public LevelBase {
 public:
  using Hits = std::array<engine::RaycastHit2D, 4>;

  engine::AudioClipRef hatAudio, lightAudio;
  // refl1..3 are the beam's segments, each a strip along its own right
  // direction whose width is its length.
  engine::Handle<engine::GameObject> refl1, shine2, refl2, shine3, refl3, shine4;
  Hits res{}, res2{}, res3{}, res4{};  // reused every frame
  std::vector<engine::Handle<SwipeableItem>> hats;  // each on a crewman's head
  std::vector<engine::Handle<DraggableItem>> guys;
  engine::Handle<engine::GameObject> glass1, glass2;  // glass2 is the lit glass, hidden

  static constexpr float kOpen = 1500, kHatThrow = 100, kHatSeconds = 0.5f;

  void Start() override;
  void LateUpdate() override;

 private:
  void HatOff(SwipeableItem& hat);
  int Cast(engine::Transform& from, Hits& into);
  // Sets the segment's width to the distance to the body the hit rides on.
  static void Measure(engine::Transform& segment, const engine::RaycastHit2D& hit);
  // Shows the segment at the hit object's first child; the sound when it was hidden.
  void StartAt(engine::GameObject& segment, const engine::RaycastHit2D& hit);
  void Open(engine::Transform& segment);
  void Lit();
};

// Registers CaptainMary12 and the fields a scene fills.
void register_captain_mary12(engine::TypeRegistry& r);
