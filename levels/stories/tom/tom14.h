#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The clouds dragged into line, then jump: the jump succeeds when every
// cloud is in line, else it fails and the player tries again.
class Tom14 : public engine::Component {
 public:
  engine::AudioClipRef fallAudio, jumpAudio;
  float validCloudPosMin = -35;
  float validCloudPosMax = 50;
  std::vector<engine::Handle<engine::GameObject>> clouds;  // draggable
  engine::Handle<engine::Button> btn;                       // jump
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kWinAfter = 1;

  void Start() override;

  // Called by the scene's animations.
  void PlayFall();
  void PlayJump();
  void PlayJump2();

 private:
  void OnJump();
  void Judged(bool valid);

  engine::Handle<engine::Animator> anim;
  engine::Handle<AnimationEventEmitter> emitter;
};

// Registers Tom14, the fields a scene fills and the methods its animations call.
void register_tom14(engine::TypeRegistry& r);
