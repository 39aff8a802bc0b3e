#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Red light, green light: every 4 s the lions look to the middle, and Tom
// and Mick must then stand in the safe area. A shake drops the leaves, and
// both hidden in them win. Caught, the attempt starts again in place.
class Tom19 : public engine::Component {
 public:
  engine::AudioClipRef leafAudio, disappearAudio;
  engine::Handle<TriggerEmitter> tom, mick;  // draggable
  std::vector<engine::Handle<engine::Image>> lionHeads;  // the first one is read
  engine::SpriteRef lionHeadLeftSprite, lionHeadMidSprite;
  engine::Handle<engine::BoxCollider2D> leaves;  // off until they land
  engine::Handle<engine::GameObject> leavesTargetPos;

  static constexpr float kTurn = 2, kHide = 1, kLeavesFall = 1, kWinAfter = 1.5f;

  void Start() override;

 private:
  // One of the two characters, with its flags.
  struct Runner {
    engine::Handle<TriggerEmitter>& piece;
    bool& safe;
    bool& hidden;
    const bool& otherHidden;
  };
  engine::Routine DoIt();
  void Listen(Runner who);
  void Entered(Runner who, engine::Collider2D& other);
  void Left(Runner who, engine::Collider2D& other);
  void OnShake();
  void Res();
  void SetHeads(const engine::SpriteRef& sprite);
  bool Watching() const;

  bool isTomSafe = true, isMickSafe = true;
  bool isTomOver = false, isMickOver = false;
  std::array<engine::Vec2, 2> startPos{};
  engine::TimerHandle cycle;
};

// Registers Tom19 and the fields a scene fills.
void register_tom19(engine::TypeRegistry& r);
