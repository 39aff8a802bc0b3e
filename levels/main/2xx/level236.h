#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The cat on the mountain: drag the mountain until the cat stands right of
// a marker, then jump. The paths are the markers as they stood at the
// start.
class Level236 : public engine::Component {
 public:
  engine::Handle<DraggableItem> mountain;
  engine::AudioClipRef fallSound;
  engine::AudioClipRef jumpSound;
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> cat;
  engine::Handle<engine::GameObject> successPos;  // the cat must stand right of it
  engine::Handle<engine::GameObject> limitPos;    // read by nothing
  std::vector<engine::Handle<engine::GameObject>> fallJumpPos;
  std::vector<engine::Handle<engine::GameObject>> successJumpPos;
  engine::Vec3 catParentStartPos{};
  engine::Vec3 catStartPos{};

  void Start() override;
  void Jump();
  void Res();

 private:
  std::vector<engine::Vec3> fallPath_;
  std::vector<engine::Vec3> successPath_;

  static constexpr float kSuccessSeconds = 0.8f;
  static constexpr float kFallSeconds = 1.5f;
  static constexpr float kEffectDelay = 1.5f;
};

// Registers Level236 and the fields a scene fills.
void register_level236(engine::TypeRegistry& r);
