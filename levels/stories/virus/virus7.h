#pragma once

#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Food falls in three waves of three, each item in a random column, and the
// man below eats whatever he touches. Each of the first two waves has one
// item that must be eaten; a virus or the chocolate fails. The level is won
// when the last item of the third wave has landed.
class Virus7 : public engine::Component {
 public:
  engine::AudioClipRef healthAudio;
  float fallSpeed = 350;
  engine::Handle<TriggerEmitter> guy;  // with a DraggableItem
  // Nine: 0 to 2 fall first, then 3 to 5, then 6 to 8.
  std::vector<engine::Handle<engine::GameObject>> items;
  std::vector<engine::Handle<engine::GameObject>> places;  // the top of each of three columns
  engine::Handle<engine::GameObject> targetPlace;          // its height is where items land
  bool resetted = false;

  static constexpr int kWaves = 3, kPerWave = 3;
  static constexpr float kSlotDelay = 1.5f;

  void Start() override;

 private:
  void Wave(int wave);
  void Fall(engine::GameObject& item, int column, float delay, std::function<void()> landed);
  void Eaten(engine::Collider2D& other);
  void Fail();
};

// Registers Virus7 and the fields a scene fills.
void register_virus7(engine::TypeRegistry& r);
