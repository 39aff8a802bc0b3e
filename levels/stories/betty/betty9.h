#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty washes her face: both hands in the middle at once cup together,
// the cupped hands at her face wash it, and the leaf, free once she is
// wet, dries it.
class Betty9 : public LevelBase {
 public:
  engine::AudioClipRef yayAudio, washFaceAudio, kurulamaAudio, damlaAudio;  // joy, wash, dry, drop
  std::vector<engine::Handle<engine::Image>> seaLines;                      // water running down; hidden at first
  float seaLineDur = 1;
  engine::Handle<TriggerEmitter> hand1, hand2;
  engine::Handle<TriggerEmitter> handsTogether;        // hidden at first
  engine::Handle<engine::GameObject> handsTogether2;   // at her face
  bool isHand1Tocuhing = false, isHand2Tocuhing = false;  // inside "centerTrig"
  engine::Handle<engine::Image> face;
  engine::SpriteRef face2, face3;  // wet, dry
  engine::Handle<TriggerEmitter> leaf;  // its DraggableItem is off at first

  void Start() override;

 private:
  void HandAt(bool first, engine::Collider2D& other, bool entered);
  void Wash(engine::Collider2D& other);
  void Wet();
  void Dry(engine::Collider2D& other);
  engine::Routine DamlaPlayer();
};

// Registers Betty9 and the fields a scene fills.
void register_betty9(engine::TypeRegistry& r);
