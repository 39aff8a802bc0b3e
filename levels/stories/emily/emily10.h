#pragma once

#include <vector>

#include "engine/object/component.h"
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

// The cow placed so that the bull, let out through the gate, runs into the
// apple tree on its way instead of reaching her: the apples fall.
class Emily10 : public engine::Component {
 public:
  engine::AudioClipRef doorAudio, hitAudio, appleAudio;
  engine::Handle<ButtonExtended> fenceDoor;
  engine::Handle<TriggerEmitter> bullTE;  // its object has the bull's picture
  engine::Handle<engine::Image> bullImage;  // taken when the scene starts
  float bullSpeed = 150;  // world units per second
  engine::SpriteRef bullRunningSprite, bullHitSprite;
  engine::Handle<engine::GameObject> bullTargetPos;  // the first point of the run
  engine::Handle<engine::GameObject> cow;            // with a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> apples;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappySprite;
  bool resetted = false;

  static constexpr float kAppleDrop = -350, kAppleSeconds = 1, kFaceAfter = 1, kWinAfter = 1;

  void Start() override;
  void Res();

 private:
  void Charge();
  void OnHit();
};

// Registers Emily10 and the fields a scene fills.
void register_emily10(engine::TypeRegistry& r);
