#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two big figures and two small ones: each small one pushed off its side
// frees the big one beside it; once both big ones are out too, the level
// object's "anim" plays, and its events sound and win.
class Level162 : public engine::Component {
 public:
  engine::AudioClipRef outSCreenSound;  // a figure leaving
  engine::AudioClipRef sound1, sound2, sound3;
  float leftOutPos = 0, rightOutPos = 0;  // anchored x limits, set by the scene
  bool leftSmallOut = false, rightSmallOut = false, leftBigOut = false, rightBigOut = false;
  engine::Handle<engine::GameObject> leftBig, leftSmall, rightBig, rightSmall;  // each with a DraggableItem

  static constexpr float kFlyBy = 500, kFlySpeed = 100;

  void Start() override;
  void Update() override;
  // Animation events of "anim".
  void PlaySound();
  void PlayRahat();
  void Win();

 private:
  // figure flies out to its side when past its limit; true when it went.
  bool Out(engine::GameObject* figure, bool left);
};

// Registers Level162 and the fields a scene fills.
void register_level162(engine::TypeRegistry& r);
