#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class TypeRegistry;
}  // namespace engine

// Rock, paper and scissors, all draggable and told apart by their objects'
// names: paper wraps rock, scissors cut paper, rock breaks scissors. Both
// rocks wrapped and then both papers cut wins; the scissors on a rock are
// wrong, and everything goes back to the start once that effect has gone.
// In Chinese the papers are drawn as cloth.
class Level122 : public engine::Component {
 public:
  engine::SpriteRef clothSprite;
  engine::Handle<TriggerEmitter> paper1, paper2, rock1, rock2, scissors;
  engine::AudioClipRef scissorsAudio, paperAudio, rockAudio;
  engine::AudioSource* _as = nullptr;  // this object's own, looked up at start
  engine::Vec2 paper1StartPos{}, paper2StartPos{}, rock1StartPos{}, rock2StartPos{}, scissorsStartPos{};

  static constexpr float kWinDelay = 1, kWrongDelay = 0.5f;

  void Start() override;
  void Res();

 private:
  void PaperTouched(const engine::Handle<TriggerEmitter>& paper, engine::Collider2D& other);
  void RockTouched(const engine::Handle<TriggerEmitter>& rock, engine::Collider2D& other);
  void ScissorsTouched(engine::Collider2D& other);
  void Play(const engine::AudioClipRef& clip);
};

// Registers Level122 and the fields a scene fills.
void register_level122(engine::TypeRegistry& r);
