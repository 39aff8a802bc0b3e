#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Coffee for the man: the coffee from the cupboard and the water from the
// kettle, once it is off the stove, go into the cup in either order; the
// full cup brought to him wins. The level's own sound source is the kettle
// on the stove.
class Level288 : public engine::Component {
 public:
  engine::AudioClipRef closetSound;
  engine::AudioClipRef fillSound;
  engine::AudioClipRef drinkSound;
  engine::Handle<engine::GameObject> mouth;  // where the cup goes when he drinks
  engine::Handle<ButtonExtended> closetClosed;
  engine::Handle<engine::GameObject> closetOpen;
  engine::Handle<TriggerEmitter> coffee;  // hidden in the cupboard; each of the three with a DraggableItem
  engine::Handle<ButtonExtended> cattleOff;  // the kettle on the stove
  engine::Handle<TriggerEmitter> cattleOn;   // the hot kettle, shown once it is off
  engine::Handle<engine::GameObject> cup;    // the empty cup
  engine::Handle<TriggerEmitter> cupFull;
  engine::Handle<engine::GameObject> faceSad;
  engine::Handle<engine::GameObject> faceHappy;

  void Start() override;

 private:
  // The coffee or the kettle poured into the cup.
  void Pour(TriggerEmitter& what, engine::Collider2D& into);
  void Drink();

  bool coffeeAdded = false;
  bool waterAdded = false;

  static constexpr float kKettleCools = 2, kPourSeconds = 1, kPulseTo = 2, kPulseSeconds = 0.5f, kWinDelay = 1;
};

// Registers Level288 and the fields a scene fills.
void register_level288(engine::TypeRegistry& r);
