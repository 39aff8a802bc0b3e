#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty by the icy water. The sun melts the ice one piece at a time and the
// water rises; after the second melt a UFO comes and beams her up.
class Betty18 : public LevelBase {
 public:
  static constexpr int kMeltsForUfo = 2;

  engine::AudioClipRef ufoLeaveAudio, bettyTeleportAudio, ufoComeAudio, meltAudio;
  int count = 0;                   // pieces melted
  std::vector<float> waterLevels;  // the water's anchored y after each melt
  engine::Handle<TriggerEmitter> sun;
  engine::Handle<engine::GameObject> water;
  std::vector<engine::Handle<engine::GameObject>> animItems;  // what floats, the ice among it
  engine::Handle<engine::GameObject> ufo, ufoTarget, ufoTarget2;
  engine::Handle<engine::Image> light;  // the beam
  engine::Handle<engine::GameObject> betty;

  void Start() override;

 private:
  void Melt(engine::Collider2D& ice);
  void UfoCheck();
  void BeamUp();
};

// Registers Betty18 and the fields a scene fills.
void register_betty18(engine::TypeRegistry& r);
