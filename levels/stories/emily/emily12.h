#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The nut taken over the holes (the trees drag aside): each occupant peeks
// out, and the red hole's one takes the nut.
class Emily12 : public engine::Component {
 public:
  engine::AudioClipRef appearAudio, disappearAudio;
  float maxY = -138.55f, minY = -528.05f;
  engine::Handle<TriggerEmitter> nut;
  std::vector<engine::Handle<DraggableItem>> trees;
  std::vector<engine::Handle<engine::GameObject>> treesRT;  // filled when the scene starts
  std::vector<engine::Vec2> lastPoses;                      // the trees' start positions
  bool isActive = false;  // the nut is out of the no-peek area
  bool over = false;

  static constexpr float kPeekSeconds = 0.5f, kStaySeconds = 1, kWinAfter = 1;

  void Start() override;

 private:
  void OnHole(engine::Collider2D& hole);
};

// Registers Emily12 and the fields a scene fills.
void register_emily12(engine::TypeRegistry& r);
