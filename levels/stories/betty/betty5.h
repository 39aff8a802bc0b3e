#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty sleeps. Held down for timerMax seconds the frog swells into one
// that can be dragged; its kiss wakes her. A release starts the hold over.
class Betty5 : public LevelBase {
 public:
  engine::AudioClipRef kissAudio, sismeAudio;  // the kiss; the frog swelling
  engine::Handle<engine::Image> frog;          // carries a ButtonExtended
  engine::Handle<ButtonExtended> frogBtn;      // set at start to frog's
  engine::SpriteRef frog1, frog2, frog3;       // normal, swelling; frog3 is never shown
  engine::Handle<engine::GameObject> frogKissing;
  engine::Handle<engine::GameObject> frogDraggable;  // hidden at first
  engine::Handle<engine::GameObject> eyesClosed;
  std::vector<engine::Handle<engine::GameObject>> eyesOpen;
  float timerMax = 4;
  float timer = 0;

  void Start() override;
  void Update() override;

 private:
  void Kiss(engine::Collider2D& other);
  // The hold summed in double, so that 240 frames of 1/60 s reach 4 s;
  // timer shows it.
  double held_ = 0;
};

// Registers Betty5 and the fields a scene fills.
void register_betty5(engine::TypeRegistry& r);
