#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A guy, a goal ("Player") and zombies ("Enemy"). While the guy is dragged
// the zombies close in on him; reaching the goal wins, touching a zombie
// sends everything back to the start.
class Level86 : public engine::Component {
 public:
  // Approach factor per second; the scene sets the real pace.
  float zombieSpeed = 200;
  engine::Handle<TriggerEmitter> guy;  // his object also carries a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> zombies;
  std::vector<engine::Vec2> zombieStartPoses;
  engine::Vec2 guyStartPos{};
  bool dragging = false;
  engine::Handle<engine::AudioSource> _as;

  void Start() override;
  void Update() override;

  // Zombies and guy back at their start positions, at once.
  void Res();

 private:
  void Chase(bool on);
  void Touched(engine::Collider2D& other);
  void Release();

  bool won_ = false;
};

// Registers Level86 and the fields a scene fills.
void register_level86(engine::TypeRegistry& r);
