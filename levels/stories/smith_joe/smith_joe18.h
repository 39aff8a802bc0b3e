#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// One vampire guard: a vampire, or for a while a bat, which Joe can catch.
class SmithJoe18Vamp : public engine::Component {
 public:
  bool dieded = false;
  engine::AudioClipRef dieAudio;
  engine::Handle<engine::GameObject> rt;  // the guard's own rectangle, taken at the start
  engine::Handle<engine::GameObject> vamp;
  engine::Handle<engine::GameObject> bat;  // hidden at the start; carries an image
  engine::TemplateRef expPrefab;           // the puff at each change
  engine::Handle<engine::GameObject> face1, face2;

  void Start() override;
  void ToBat();
  void ToVamp();
  void Die();

 private:
  void Puff();
};

// Vampire guards chase Joe. A guard that steps on the open sewer is a bat
// for two seconds, and bats flee from Joe; four bats caught win, a vampire
// that reaches Joe fails. The figures are drawn lower ones in front.
class SmithJoe18 : public LevelBase {
 public:
  engine::AudioClipRef turnAudio;
  float guardSpeed = 150;
  std::vector<engine::Handle<SmithJoe18Vamp>> guards;
  engine::Handle<TriggerEmitter> joe;  // carries a DraggableItem
  engine::Handle<TriggerEmitter> sewer;
  std::vector<engine::Handle<engine::GameObject>> items;  // the first children of one parent
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappySprite;
  int count = 0;
  engine::Handle<engine::GameObject> joeRT;
  bool isSewerOpen = false;
  engine::Handle<engine::AudioSource> AS;  // plays while Joe is dragged

  static constexpr int kToCatch = 4;
  static constexpr float kBatFor = 2;

  void Start() override;
  void Update() override;

 private:
  SmithJoe18Vamp* guardOf(engine::Collider2D& other) const;
  void IntoSewer(engine::Collider2D& other);
  void Met(engine::Collider2D& other);
};

// Registers SmithJoe18, SmithJoe18Vamp and the fields a scene fills.
void register_smith_joe18(engine::TypeRegistry& r);
