#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Animator;
class Image;
class TypeRegistry;
}  // namespace engine

// A clown shuffles three cups. A cup lifted before the clown was tapped is
// wrong and starts a new shuffle; once the clown has been tapped, lifting
// all three cups wins.
class Level156 : public engine::Component {
 public:
  engine::AudioClipRef bardakSound;   // a cup lifted
  engine::AudioClipRef palyacoSound;  // the clown tapped
  engine::Handle<engine::Image> paly;
  engine::SpriteRef paly2;  // the changed clown
  engine::Handle<ButtonExtended> palyacoBtn;
  std::vector<engine::Handle<ButtonExtended>> bardaks;
  engine::Handle<engine::Animator> anim;  // the level object's, taken at start
  bool buruned = false;
  int count = 0;
  bool over = false;

  void Start() override;
  // Animation event at the end of the shuffle: cups and clown can be tapped.
  void AnimDone();

 private:
  void Init();
  void ClownPressed();
  void CupPressed(ButtonExtended& cup);
  void Lifted();
  void SetInteractable(bool on);
};

// Registers Level156, the fields a scene fills and AnimDone.
void register_level156(engine::TypeRegistry& r);
