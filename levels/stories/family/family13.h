#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Eight pieces of dirt vacuumed up; the bin holds four and is emptied into
// the basket; one piece hides under the sofa. The toy vacuumed up reloads
// the level.
class Family13 : public engine::Component {
 public:
  engine::AudioClipRef emptyAudio;
  engine::Handle<engine::AudioSource> wacoomAudio;  // runs while the vacuum is held
  engine::AudioClipRef tozYutAudio;                 // something sucked in
  int hazneCount = 0;                               // pieces in the bin
  int count = 0;                                    // pieces vacuumed in all
  engine::Handle<TriggerEmitter> vacum;             // with a DraggableItem
  engine::Handle<engine::GameObject> point;         // the nozzle
  engine::Handle<TriggerEmitter> hazne;             // the bin, with a DraggableItem and an Image
  engine::SpriteRef hazneEmptySprite;
  engine::SpriteRef hazneFullSprite;
  engine::Handle<engine::GameObject> sofa;
  engine::Handle<engine::Collider2D> hiddenDirt;
  float hiddenDirtAppearYSofa = -93;  // the sofa's x left of which the hidden dirt can be reached
  bool over = false;
  engine::Handle<engine::GameObject> sad;
  engine::Handle<engine::GameObject> happy;
  engine::Vec3 hazneOffset{};  // the bin's place on the vacuum
  bool hazneAnimin = false;    // the bin has been emptied once
  bool isHazneEmpty = true;    // the bin rides on the vacuum
  bool isHiddenDirtCollected = false;
  bool resetted = false;

  static constexpr int kBin = 4, kDirt = 8;
  static constexpr float kSuck = 0.75f, kWinAfter = 1;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnVacuum(engine::Collider2D& other);
  // Draws other in behind the nozzle; then runs when its shrinking ends.
  void Suck(engine::Collider2D& other, std::function<void()> then);
  void OnBin(engine::Collider2D& other);
  void Res();
};

// Registers Family13 and the fields a scene fills.
void register_family13(engine::TypeRegistry& r);
