#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The agent's car drives down a scrolling street; a tap stops or starts it.
// While it stands the nine can go onto its place in the street, and the
// level is won when that place stands in view.
class Agent4 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> carAudio;
  float resOffset = 2354;  // one full loop of the street
  bool slide = true;       // the car drives
  float slideSpeed = 150;
  engine::Handle<engine::GameObject> mask;  // not read
  std::vector<engine::Handle<engine::GameObject>> items;  // the pieces that scroll
  engine::Handle<TriggerEmitter> nine;  // with a DraggableItem, off at the start
  engine::Handle<engine::GameObject> nineSnapped;  // one of items, hidden at the start
  engine::Handle<ButtonExtended> car;

  // The placed nine counts as in view strictly above the first, up to the second.
  static constexpr float kViewFrom = 150, kViewTo = 850;
  static constexpr float kPulseScale = 1.1f, kPulseSeconds = 1;

  void Start() override;
  void Update() override;

 private:
  void Pulse();
  void CarTapped();
  void WinCheck();
};

// Registers Agent4 and the fields a scene fills.
void register_agent4(engine::TypeRegistry& r);
