#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three cards in three places. A dragged card pushes the card it touches
// into the free place; the battle button wins only with the cards in the
// reversed order (card 2, 1, 0).
class Level166 : public engine::Component {
 public:
  struct Slot {
    engine::Handle<engine::GameObject> pos;     // its place
    engine::Handle<engine::GameObject> cardIn;  // the card it holds, or none
  };

  engine::AudioClipRef slideSound;
  engine::Handle<engine::Button> battleButton;
  std::vector<engine::Handle<engine::GameObject>> cards;       // each with a DraggableItem and a TriggerEmitter
  std::vector<engine::Handle<engine::GameObject>> cardPlaces;  // place i holds card i at start
  std::vector<Slot> slots;                                    // built at start
  bool over = false;

  static constexpr float kSlideSeconds = 0.5f;

  engine::GameObject* cardInHand() const { return _cardInHand.get(); }
  // The battle button can be pressed exactly when no card is in hand.
  void setCardInHand(engine::GameObject* card);

  void Start() override;
  // Moves card into the first empty slot (the one it leaves, if any, is
  // emptied after that slot was chosen); nothing when none is empty.
  void PutCardToEmptyPlace(engine::GameObject& card);
  // The first empty slot in slot order, or nullptr.
  Slot* GetEmptySlot();

 private:
  engine::Handle<engine::GameObject> _cardInHand;

  void DragStarted(engine::GameObject& card);
  void Battle();
};

// Registers Level166 and the fields a scene fills.
void register_level166(engine::TypeRegistry& r);
