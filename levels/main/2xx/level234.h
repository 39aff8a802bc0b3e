#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A girl bounces on a trampoline and bounces again at every touch of it.
// She must come down on the mattress: one that she meets before the floor
// passes the level, the floor is a fall and puts the scene back.
class Level234 : public engine::Component {
 public:
  engine::AudioClipRef failSound;
  engine::AudioClipRef ses;  // a bounce
  engine::Handle<engine::Image> girl;
  std::vector<engine::SpriteRef> girlSprites;  // 0 normal, 1 fallen on the floor, 2 on the mattress
  engine::Handle<TriggerEmitter> tramTE;
  engine::Handle<TriggerEmitter> mattTE;
  engine::Handle<DraggableItem> mattDI;
  engine::Handle<TriggerEmitter> floorTE;

  void Start() override;
  void Res();

 private:
  void Bounce(float fromY);
  void Lie(std::size_t sprite);
  void OnFloor();
  void OnMattress();

  engine::Vec3 girlStartPos{};
  engine::Vec3 tramStartPos{};
  engine::Vec3 mattStartPos{};
  bool lying_ = false;  // from a landing or a fall to the reset

  static constexpr float kUp = 200;
  static constexpr float kDown = 300;
  static constexpr float kLeg = 1;  // seconds up, and again down
  static constexpr float kAfterLanding = 0.5f;
};

// Registers Level234 and the fields a scene fills.
void register_level234(engine::TypeRegistry& r);
