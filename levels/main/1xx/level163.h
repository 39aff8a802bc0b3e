#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A shy girl among question marks. Held upside down for 2 s the phone makes
// her blush: the red face fades in, she turns happy, the question marks go
// and a light bulb pops up. Turned back sooner, she goes pale again.
class Level163 : public engine::Component {
 public:
  engine::AudioClipRef kizarSound;  // "kızarSound" in scene data
  engine::AudioClipRef ampulSound;
  engine::Handle<engine::Image> girlRedSad;    // over the pale face, alpha driven 0..1
  engine::Handle<engine::Image> girlRedHappy;  // shown at the end
  std::vector<engine::Handle<engine::GameObject>> questionsMarks;
  engine::Handle<engine::GameObject> ampul;  // hidden at start
  engine::tween::TweenRef t;                // the blush while it runs
  bool over = false;

  static constexpr float kBlushSeconds = 2, kBulbSeconds = 0.5f, kBulbScale = 2, kWinDelay = 1;

  void Update() override;

 private:
  void Blushed();
};

// Registers Level163 and the fields a scene fills.
void register_level163(engine::TypeRegistry& r);
