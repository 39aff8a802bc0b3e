#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty is stuck in the snow. The shovel, worked to and fro in the snow,
// clears it in three stages; the third frees her.
class Betty15 : public LevelBase {
 public:
  static constexpr size_t kStages = 3;

  engine::AudioClipRef smileAudio;
  std::vector<engine::Handle<engine::GameObject>> betty;  // the parts that shiver
  engine::Handle<engine::Image> bg;                       // the snow
  std::vector<engine::SpriteRef> bgStages;                // after each stage
  engine::Handle<engine::GameObject> canvas;
  engine::SpriteRef bgS;                 // set at start to bg's
  engine::Handle<DraggableItem> shovel;  // with a TriggerEmitter
  engine::Handle<engine::GameObject> snow;  // not read
  float buttonTimer = 0;                 // seconds dug so far
  float mousePosChange = 0;              // smoothed finger movement a frame
  float mousePosChangeAmount = 0.2f;
  float mousePosThreshold = 3;
  engine::Vec2 lastMousePos;
  float timerMax = 2;  // not read
  bool isShovelTouching = false;  // inside "snow"
  bool isSnow = false;            // dug out
  engine::Handle<engine::AudioSource> AS;  // the digging sound, set at start
  engine::Handle<engine::GameObject> face1, face2;
  bool over = false;  // this level's own, apart from LevelBase's; only read

  void Start() override;
  void Update() override;

 private:
  bool ready_ = false;
};

// Registers Betty15 and the fields a scene fills.
void register_betty15(engine::TypeRegistry& r);
