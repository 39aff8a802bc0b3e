#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Two men walk down the slope to the edge; each stops once he holds his two
// mushrooms. Both stopped wins; one over the edge falls and fails.
class CaptainMary5 : public LevelBase {
 public:
  engine::AudioClipRef removeAudio;
  std::vector<engine::Handle<TriggerEmitter>> shrooms;  // the loose mushrooms, draggable
  engine::Handle<engine::GameObject> guysTarget;  // the edge
  engine::Handle<engine::GameObject> guy1, guy2;  // each draggable
  engine::Handle<engine::GameObject> guy1Face1, guy1Face2, guy2Face1, guy2Face2;  // walking, stopped
  engine::Handle<engine::GameObject> face1, face2;
  float speed = 100;  // canvas units per second
  // The places on the men: 0 and 1 on guy1, 2 and 3 on guy2; images start disabled.
  std::vector<engine::Handle<engine::Image>> mushrooms;
  engine::Vec2 dir{};  // the men's walking direction, set at start

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Entered(TriggerEmitter& shroom, engine::Collider2D& other);
  void Check();
  bool Holds(size_t first) const;
  void Fall(engine::GameObject& guy);
};

// Registers CaptainMary5 and the fields a scene fills.
void register_captain_mary5(engine::TypeRegistry& r);
