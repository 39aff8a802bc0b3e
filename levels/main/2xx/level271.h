#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// Four pieces brought to one target in a fixed order, each resting at its
// own place there; a piece out of turn shows the wrong effect, and when it
// has gone every piece is back at its start.
class Level271 : public engine::Component {
 public:
  engine::AudioClipRef happySound;
  engine::Handle<engine::Image> kid;
  engine::SpriteRef kidHappySprite;
  std::vector<engine::Handle<TriggerEmitter>> items;  // in the order they must come, each with a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> endPoses;  // where each rests once placed

  void Start() override;
  // Every piece back at its start, draggable again.
  void Res();

 private:
  void Arrived(std::size_t i);
  void FreezeAll();

  std::vector<engine::Vec2> startPoses;
  std::size_t count = 0;

  static constexpr std::size_t kPieces = 4;
  static constexpr float kHappyDelay = 0.5f, kWinDelay = 1;
};

// Registers Level271 and the fields a scene fills.
void register_level271(engine::TypeRegistry& r);
