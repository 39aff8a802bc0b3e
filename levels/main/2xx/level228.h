#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// A two-lap race. Dragging the loose "2" onto the lap counter makes it read
// "2/2", and the race then ends after its first lap. The race is the level
// object's animation "anim", whose lap ends call Lap1Completed and
// Lap2Completed; its audio source is the race sound.
class Level228 : public engine::Component {
 public:
  engine::Handle<engine::Button> startButton;
  engine::AudioSource* AS = nullptr;
  engine::Handle<TriggerEmitter> two;  // the same object carries a DraggableItem
  engine::Vec2 twoPos{};
  engine::Handle<engine::Label> lapText;
  bool isCheated = false;

  void Start() override;
  void Lap1Completed();
  void Lap2Completed();

 private:
  void StartRace(engine::Button& button);
  void Cheated();
  void ShowLap(const char* lap);
  void StopSound();
  void Reset();

  static constexpr float kWinAfter = 1;
};

// Registers Level228 and the fields a scene fills.
void register_level228(engine::TypeRegistry& r);
