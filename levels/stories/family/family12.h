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

// The crying baby's bath: the shower head hung on its mount, then the cold
// tap cools the water and wins; the hot tap fills the room with steam and
// the level reloads.
class Family12 : public engine::Component {
 public:
  engine::AudioClipRef babySmileAudio;
  engine::AudioClipRef waterAudio;
  engine::AudioClipRef muslukAudio;  // a tap turned
  engine::AudioClipRef cryAudio;
  engine::Handle<TriggerEmitter> showerHead;  // draggable
  engine::Handle<engine::GameObject> showerWall;
  engine::Handle<engine::GameObject> showerLong;
  engine::Handle<engine::GameObject> water;
  engine::Handle<ButtonExtended> buttonWrong;
  engine::Handle<ButtonExtended> buttonRight;
  std::vector<engine::Handle<engine::Image>> extraClouds;  // the steam, clear at start
  engine::Handle<engine::Image> heatSign;
  std::vector<engine::Handle<engine::GameObject>> sad;
  std::vector<engine::Handle<engine::GameObject>> happy;
  bool resetted = false;

  static constexpr float kRunning = 1, kFade = 1, kWinAfter = 1;

  void Start() override;

 private:
  bool Turn();  // a tap turned once the shower hangs; false before
  void Wrong();
  void Right();
  void Res();
};

// Registers Family12 and the fields a scene fills.
void register_family12(engine::TypeRegistry& r);
