#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Whack-a-mole: a tapped mole hides and another pops up at random; stones
// plug the free holes. Once fewer than two are left, the last mole scares
// the lion off the meat, and the meat brought to Tom wins.
class Tom18 : public engine::Component {
 public:
  engine::AudioClipRef iceriAudio, disariAudio, scareAudio, kukreAudio;
  std::vector<engine::Handle<TriggerEmitter>> stones;        // draggable
  std::vector<engine::Handle<engine::GameObject>> holes;     // tagged "Player"
  std::vector<engine::Handle<ButtonExtended>> moles;          // one per hole, the first one out
  engine::Handle<engine::GameObject> specialMole;             // down at first
  engine::Handle<engine::GameObject> lion1, lion2, lion3;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;
  engine::Handle<TriggerEmitter> meat;  // its DraggableItem is off at first

  static constexpr float kMoleUp = 80, kMoleSeconds = 0.5f, kNextMoleAfter = 2, kRoarAfter = 0.75f;
  static constexpr float kLionRun = 5000, kLionSpeed = 200, kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnStone(TriggerEmitter& stone, engine::Collider2D& other);
  void OnMole(ButtonExtended& mole);
  void NextMole();
  void ScareTheLion();
  void OnMeat(engine::Collider2D& other);

  engine::Handle<engine::GameObject> currentHoleGO;
  int currentHole = 0;
  bool over = false;
};

// Registers Tom18 and the fields a scene fills.
void register_tom18(engine::TypeRegistry& r);
