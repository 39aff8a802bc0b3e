#pragma once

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

// The chisel must vanish into the toilet while a searchlight sweeps the
// cell: dropped into the open toilet and shut in by the lid it wins; caught
// by the light anywhere, the cop sees it and the level fails.
class Prison7 : public LevelBase {
 public:
  engine::AudioClipRef closeAudio, openAudio;
  float lightSpeed = 3;  // seconds a sweep
  engine::Handle<engine::GameObject> light;  // turns; its collider object is "light"
  engine::Handle<TriggerEmitter> chisel;     // with a DraggableItem and an image
  engine::Handle<ButtonExtended> btn;        // the lid
  engine::Handle<engine::Image> toilet;      // its sprite is the lid's state
  engine::SpriteRef toiletClosed, toiletOpen;
  engine::Handle<engine::GameObject> chiselInToilet, face1, face2, cop;
  engine::Handle<engine::GameObject> disclaimer;  // the alarm sign, at scale 0

  static constexpr float kSweep = 105, kHop = 50, kHopSeconds = 0.5f, kSignSeconds = 0.75f, kFailAfter = 1.5f;

  void Start() override;

 private:
  void Touching(const engine::Collider2D& other);
  void LidPressed();
  bool LidOpen() const;
};

// Registers Prison7 and the fields a scene fills.
void register_prison7(engine::TypeRegistry& r);
