#pragma once

#include <map>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// The gorilla bounced off the mushroom knocks the lion over, the snake
// poked out of its bush frightens it off, and four apples fed to the boar
// make the fart that fells it. Four apples before the snake only bring the
// fart, and every apple comes back.
class Tom26 : public engine::Component {
 public:
  engine::AudioClipRef biteAppleAudio, fartAudio, jumpAudio, jumpAudio2, stickAudio, lionFallAudio, lionFallAudio2,
      lionFallAudio3, lionScareAudio;
  std::vector<engine::Handle<TriggerEmitter>> apples;  // draggable; four are eaten per attempt
  engine::Handle<TriggerEmitter> gorilla, stick;       // draggable
  engine::Handle<engine::GameObject> lion, lionPos2, lionPos3;
  engine::Handle<engine::GameObject> snake;  // scale 0 at first
  engine::Handle<engine::GameObject> lion2;  // frightened, hidden at first
  engine::Handle<engine::GameObject> lion3;  // felled, hidden at first
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;
  engine::Handle<engine::Image> fart;
  engine::Handle<engine::GameObject> mushroom;
  engine::Handle<engine::Image> lionFace;
  engine::SpriteRef lionScaredSprite;
  engine::Handle<engine::GameObject> tom;

  static constexpr int kApplesToFart = 4;
  static constexpr float kJumpSoundAfter = 0.75f, kJumpSeconds = 1, kFlyBy = 5000, kFlySpeed = 500, kLionSeconds = 1,
                         kSnakeSeconds = 0.5f, kScaredFor = 1, kEatSeconds = 0.5f, kFartSeconds = 1, kBounceBy = 40,
                         kBounceSeconds = 0.5f, kWinAfter = 1.5f;

  void Start() override;

 private:
  void GorillaReleased();
  void GorillaHit(engine::Collider2D& other);
  void Poke(engine::Collider2D& other);
  void Frightened();
  void Bite(TriggerEmitter& apple, engine::Collider2D& other);
  void Eaten();
  void Felled();
  void ApplesBack();
  // The lion turned by degrees on its way to `to`; lionState becomes state.
  void LionTo(const engine::Handle<engine::GameObject>& to, float degrees, int state);

  bool isGorillaOnTargetPos = false;
  std::map<engine::Transform*, engine::Vec2> startPos;
  int appleCount = 0;
  int lionState = 0;  // 0 at rest, 1 knocked over, 2 frightened off
};

// Registers Tom26 and the fields a scene fills.
void register_tom26(engine::TypeRegistry& r);
