#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Animator;
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// Two of four items into Mary's two slots, then a tap on Mary: an animation
// plays the outcome, "win" with both right items, else one of two losing
// ones; its events end the level through the public operations below.
class CaptainMary18 : public LevelBase {
 public:
  engine::AudioClipRef disappearAudio, falAudio;
  engine::Handle<ButtonExtended> mary;
  engine::Handle<engine::Animator> anim;  // starts disabled
  engine::Handle<TriggerEmitter> corr1, corr2, wrong3, wrong4;
  // In their slots, images disabled: the first slot holds corr1Snapped and
  // wrong4Snapped, the second corr2Snapped and wrong3Snapped.
  engine::Handle<engine::Image> corr1Snapped, corr2Snapped, wrong3Snapped, wrong4Snapped;
  std::vector<engine::Handle<DraggableItem>> items;

  void Start() override;

  // Animation events of the outcome call these.
  void PlayDisappearAudio();
  void PlayFallAudio();
  void WinGame();
  void ResetGame();

 private:
  void Dropped(TriggerEmitter& item, engine::Collider2D& other, engine::Image& place, engine::Image& rival);
  void Go();
};

// Registers CaptainMary18, the fields a scene fills and the operations its
// animations call.
void register_captain_mary18(engine::TypeRegistry& r);
