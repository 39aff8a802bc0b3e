#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Breakfast for three: the bottle for the baby, an egg fried in the pan for
// the girl, cereal and milk in either order for the boy; the fridge holds
// the milk and the egg. The mother smiles once all three children do.
class Family4 : public engine::Component {
 public:
  engine::AudioClipRef fridgeOpenAudio;
  engine::AudioClipRef eggBreakAudio;
  engine::AudioClipRef milkAudio;
  engine::AudioClipRef cerealAudio;
  engine::AudioClipRef girlSmileAudio;
  engine::AudioClipRef buySmileAudio;  // the boy's smile
  int count = 0;                       // children made happy
  engine::Handle<TriggerEmitter> babyBottle;
  engine::Handle<engine::GameObject> babySad;
  engine::Handle<engine::GameObject> babyHappy;
  engine::Handle<TriggerEmitter> eggClosed;
  engine::Handle<engine::GameObject> eggShell;
  engine::Handle<engine::GameObject> eggCooked;
  engine::Handle<TriggerEmitter> tava;  // the pan, with a DraggableItem
  engine::Handle<engine::GameObject> eggOnPlate;
  engine::Handle<engine::GameObject> nancySad;
  engine::Handle<engine::GameObject> nancyHappy;
  engine::Handle<TriggerEmitter> cerealBox;
  engine::Handle<engine::GameObject> cerealAnim;
  engine::Handle<TriggerEmitter> milkBox;
  engine::Handle<engine::GameObject> milkAnim;
  engine::Handle<engine::Image> cerealImg;  // the boy's bowl, switched off while empty
  engine::SpriteRef cerealSprite;
  engine::SpriteRef milkSprite;
  engine::SpriteRef cerealAndMilkSprite;
  engine::Handle<engine::GameObject> jackSad;
  engine::Handle<engine::GameObject> jackHappy;
  engine::Handle<ButtonExtended> fridgeBtn;
  engine::Handle<engine::GameObject> fridgeClosed;
  engine::Handle<engine::GameObject> fridgeOpen;
  engine::Handle<engine::GameObject> momSad;
  engine::Handle<engine::GameObject> momHappy;
  std::vector<engine::Vec2> pos{{}, {}, {}};  // start of the pan, the cereal box, the milk box

  static constexpr float kFrying = 2, kPouring = 1, kWinAfter = 1;

  void Start() override;
  // One more child happy; the third makes the mother smile and wins.
  void Win();

 private:
  void OnFridge();
  void OnEgg(engine::Collider2D& other);
  void OnPan(engine::Collider2D& other);
  // The cereal or the milk poured into the boy's bowl.
  void Pour(const engine::Handle<TriggerEmitter>& box, engine::Vec2 home, const engine::Handle<engine::GameObject>& anim,
            const engine::AudioClipRef& audio, const engine::SpriteRef& mine, const engine::SpriteRef& other,
            bool smile);
};

// Registers Family4 and the fields a scene fills.
void register_family4(engine::TypeRegistry& r);
