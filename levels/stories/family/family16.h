#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Four loose socks rolled into one ball, sock dropped onto sock, and the
// ball given to the boy. Two balls never roll into one, so the level is
// then stuck (the skip remains).
class Family16 : public engine::Component {
 public:
  engine::AudioClipRef siseAudio;     // at every event of the level's animation
  engine::AudioClipRef boyHoldAudio;  // the boy takes the ball
  engine::AudioClipRef snapAudio;     // a sock rolled in
  std::vector<engine::Handle<TriggerEmitter>> socks;  // each draggable
  engine::SpriteRef ballSprite;
  int count = 0;  // socks rolled in

  static constexpr int kRolled = 3;
  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void OnSock(TriggerEmitter& sock, engine::Collider2D& other);
};

// Registers Family16 and the fields a scene fills.
void register_family16(engine::TypeRegistry& r);
