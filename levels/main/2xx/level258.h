#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Clean plates go to one place and dirty ones to the other, behind the
// cupboard and the counter doors. A dirty plate is taken only while fewer
// dirty than clean plates are in place; the third dirty plate wins.
class Level258 : public engine::Component {
 public:
  engine::AudioClipRef openSound;
  engine::AudioClipRef openSound2;
  engine::AudioClipRef smileSound;
  std::vector<engine::Handle<TriggerEmitter>> cleanPlates;  // draggable
  std::vector<engine::Handle<engine::GameObject>> placedCleanPlates;  // shown one by one as plates come
  std::vector<engine::Handle<TriggerEmitter>> dirtyPlates;
  std::vector<engine::Handle<engine::GameObject>> placedDirtyPlates;
  engine::Handle<engine::Image> woman;
  engine::SpriteRef womanHappySprite;
  engine::Handle<ButtonExtended> closet;
  engine::Handle<engine::GameObject> closetClosed;
  engine::Handle<engine::GameObject> closetOpen;
  engine::Handle<ButtonExtended> counter;
  engine::Handle<engine::GameObject> counterClosed;
  engine::Handle<engine::GameObject> counterOpen;

  void Start() override;

 private:
  void CleanIn(TriggerEmitter& plate);
  void DirtyIn(TriggerEmitter& plate);

  int placedCleanPlateCount = 0;
  int placedDirtyPlateCount = 0;

  static constexpr int kDirtyToWin = 3;
  static constexpr float kWinDelay = 0.5f;
};

// Registers Level258 and the fields a scene fills.
void register_level258(engine::TypeRegistry& r);
