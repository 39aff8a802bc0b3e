#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class Label;
class TypeRegistry;
}  // namespace engine

// A bully and a crying child: the question text itself, dragged onto the
// right spot, calls the hero. The script sits on the question's own object,
// which also carries a TriggerEmitter and the question's label.
class Level267 : public engine::Component {
 public:
  engine::AudioClipRef doorSound;
  engine::AudioClipRef crySound;
  engine::AudioClipRef happySound;
  engine::AudioClipRef victorySound;
  engine::Handle<engine::Image> bully;
  engine::SpriteRef bullySprite2;
  engine::Handle<engine::Image> kid;
  engine::SpriteRef kidSprite2;
  engine::Handle<engine::Image> door;
  engine::SpriteRef doorSprite2;
  engine::Handle<engine::GameObject> hero;
  engine::Handle<engine::Label> helpText;
  engine::Handle<engine::GameObject> heroTargetPos;
  bool over = false;

  void Start() override;

 private:
  void Cry();
  void Called();
  void OpenDoor();
  void HeroArrived();

  static constexpr float kCryEvery = 5;
  static constexpr float kDoorAfter = 1;
  static constexpr float kVictoryAfter = 0.2f;
  static constexpr float kHeroSeconds = 1;
  static constexpr float kWinAfter = 1;
};

// Registers Level267 and the fields a scene fills.
void register_level267(engine::TypeRegistry& r);
