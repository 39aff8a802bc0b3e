#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three holes that three cops will walk over: the closet gives the shovel,
// each hole is dug with its cover off, and with one cover back on each dug
// hole the cops walk on and fall in. The level has no fail.
class Prison19 : public LevelBase {
 public:
  engine::AudioClipRef fallAudio, moveAudio, kapakOpenAudio, digAudio, closetOpenAudio;
  std::vector<engine::Handle<engine::GameObject>> faces1, faces2;
  engine::Handle<ButtonExtended> closet1;
  engine::Handle<engine::GameObject> closet2;
  std::vector<engine::Handle<DraggableItem>> kapaks;  // the covers, "kapak" in their names
  std::vector<int> holeTouches;                       // covers lying on each hole
  std::vector<engine::Handle<TriggerEmitter>> holes;  // each with an image
  engine::SpriteRef dirtCleanedSprite;
  int count = 0;  // holes dug
  std::vector<engine::Handle<engine::GameObject>> cops, copPoses;

  // The covers lie on the holes at the start: their first contacts are silent.
  static constexpr int kStartCovers = 3;
  static constexpr float kWalkSeconds = 1.5f, kFallSeconds = 1, kWinAfterRelease = 2.5f;

  void Start() override;

 private:
  void CoverOn(int i, const engine::Collider2D& other);
  void CoverReleased();
  void Fall(int i);
  float Spin();

  int asd = 0;  // cover contacts with holes so far
};

// Registers Prison19 and the fields a scene fills.
void register_prison19(engine::TypeRegistry& r);
