#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A boy with dirty hands runs after the burger once it is first dragged.
// Kept from him until he gives up, it wins; touched, it fails.
class Virus9 : public engine::Component {
 public:
  float speed = 100;
  std::vector<engine::Handle<engine::GameObject>> items;
  engine::Handle<DraggableItem> burger;
  engine::Handle<engine::GameObject> burgerRT;
  engine::Handle<engine::Image> boy;       // with a TriggerEmitter
  std::vector<engine::SpriteRef> boySprites;  // running, tiring, giving up
  bool started = false;
  float timer = 0;
  float timerMax = 5;
  bool over = false;
  bool resetted = false;

  static constexpr float kGiveUpAfter = 2, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Chase();
  void Caught();
  void Look(size_t sprite);
  void RunningSound(bool on);
};

// Registers Virus9 and the fields a scene fills.
void register_virus9(engine::TypeRegistry& r);
