#pragma once

#include <map>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// The turtle closed and put on the gorilla as helmets, its arms pumped to
// full: then the fight beats the lions. Fought before it is ready, the
// gorilla loses and everything goes back in place.
class Tom25 : public engine::Component {
 public:
  engine::AudioClipRef gorillaWinAudio, turtleAudio, fightAudio, fallAudio;
  engine::Handle<ButtonExtended> turtleOpen;
  engine::Handle<TriggerEmitter> turtleClosed;  // hidden at first, draggable
  engine::Handle<ButtonExtended> armBtn;        // held to pump the arms
  engine::Handle<engine::GameObject> armTop, armBot;
  std::vector<engine::Handle<engine::GameObject>> helmets;  // hidden at first; the first one is read
  engine::Handle<engine::Button> buttonFight;
  std::vector<engine::Handle<engine::GameObject>> lions;
  engine::Handle<engine::GameObject> fightPoint, gorilla;
  engine::Handle<engine::GameObject> lionsLost, gorillaLost;  // hidden at first
  float armTopMaxScale = 1.15f;
  float armBotMaxScale = 1.25f;
  engine::Handle<engine::GameObject> gorillaMouth;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kFightScale = 1.5f, kFightSeconds = 1, kFallAfter = 0.5f, kWrongAfter = 1, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Fight();
  void Blow();
  void Verdict();
  void Res();
  bool Ready() const;

  float armTopStartScale = 1, armBotStartScale = 1;
  engine::AudioSource* AS = nullptr;
  std::map<engine::Transform*, engine::Vec2> startPos;
};

// Registers Tom25 and the fields a scene fills.
void register_tom25(engine::TypeRegistry& r);
