#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A race of three cars: before the start the road piece slides between two
// marks; go starts the cars, each at its own speed, and the first contact
// decides. Car 3 touching anything wins, car 1 or 2 loses and resets.
class Level178 : public engine::Component {
 public:
  engine::AudioClipRef raceSound;
  engine::Handle<engine::Button> goBtn;
  engine::Handle<engine::GameObject> yol;  // the road piece, with a DraggableItem
  engine::Handle<engine::GameObject> yolTop;
  engine::Handle<engine::GameObject> yolBot;
  std::vector<float> speeds{0, 0, 0};  // canvas units a second, cars 1 to 3
  engine::Handle<TriggerEmitter> car1;
  engine::Handle<TriggerEmitter> car2;
  engine::Handle<TriggerEmitter> car3;
  bool over = false;
  std::vector<engine::Vec2> poses{{}, {}, {}};  // the cars' world start positions

  static constexpr float kRun = 2500, kWinDelay = 0.5f;

  void Start() override;
  void LateUpdate() override;

  void Fail();
  void Win();
  void Res();

 private:
  void Go(engine::Button& go);
  std::array<TriggerEmitter*, 3> Cars() const;
  DraggableItem* Road() const;
};

// Registers Level178 and the fields a scene fills.
void register_level178(engine::TypeRegistry& r);
