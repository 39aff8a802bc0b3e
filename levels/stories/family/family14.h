#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// How big was the fish: both folded arms turned open, then stretched by
// their hands and held wide when the level's own animation ends; short
// arms then reload the level.
class Family14 : public engine::Component {
 public:
  engine::AudioClipRef slideAudio;  // a hand grabbed
  engine::AudioClipRef moveAudio;   // an arm pressed
  engine::Handle<RotateableItem> armL;  // folded, with a ButtonExtended
  engine::Handle<RotateableItem> armR;
  engine::Handle<engine::GameObject> armL2;  // open; its height is its length
  engine::Handle<engine::GameObject> armLBtn;  // the hands, with a DraggableItem
  engine::Handle<engine::GameObject> armRBtn;
  engine::Handle<engine::GameObject> armRBtnResetPos;
  engine::Handle<engine::GameObject> armLBtnResetPos;
  engine::Handle<engine::GameObject> armR2;
  float armMinWidth = 0;  // the open arm's height at the start
  float armMaxWidth = 400;
  bool isDone = false;  // both arms long enough, this frame
  float btnStartX = 0;  // the right hand's start x
  bool resetted = false;

  static constexpr float kLeftNeeded = 300, kRightNeeded = 350, kOpen = 80, kWinAfter = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void Res();
};

// Registers Family14 and the fields a scene fills.
void register_family14(engine::TypeRegistry& r);
