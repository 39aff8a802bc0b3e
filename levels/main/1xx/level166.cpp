/*
 * Keeps a table of slots that says which card lies in which place, and moves cards by updating
 * that table first and sliding the picture afterwards. Picking up a card empties its slot, which
 * makes the free place that touched cards are pushed into; releasing it fills whatever slot is
 * free by then. Battle reads only the table, so a card still sliding already counts as being in
 * its new place.
 */
#include "levels/main/1xx/level166.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level166::setCardInHand(engine::GameObject* card) {
  _cardInHand = card;
  if (engine::Button* b = battleButton.get()) b->setInteractable(card == nullptr);
}

void Level166::Start() {
  std::vector<engine::GameObject*> all = SceneRefs::NeedAll(cards, *this, "cards");
  std::vector<engine::GameObject*> places = SceneRefs::NeedAll(cardPlaces, *this, "cardPlaces");
  slots.clear();
  // A place without a card of the same index starts empty.
  for (size_t i = 0; i < places.size(); ++i) slots.push_back({places[i], i < all.size() ? all[i] : nullptr});
  for (engine::GameObject* card : all) {
    if (!card) continue;
    if (auto* item = card->getComponent<DraggableItem>()) {
      item->DragStartedEvent.addListener([this, card] { DragStarted(*card); }, this);
      item->DragEndedEvent.addListener(
          [this, card] {
            // The card gets its slot before the hand is cleared, so the table is complete when the
            // battle button comes back on.
            PutCardToEmptyPlace(*card);
            setCardInHand(nullptr);
          },
          this);
    }
    if (auto* emitter = card->getComponent<TriggerEmitter>()) {
      // What a held card's trigger meets is a card: it slides into the free place.
      emitter->OnTriggerEnter2d.addListener(
          [this, card](engine::Collider2D& other) {
            // Triggers of cards that merely slide are ignored; only the held card pushes others.
            if (cardInHand() == card) PutCardToEmptyPlace(other.gameObject());
          },
          this);
    }
  }
  SceneRefs::OnClick(battleButton, *this, "battleButton", [this](engine::Button&) { Battle(); });
}

Level166::Slot* Level166::GetEmptySlot() {
  for (Slot& s : slots)
    if (!s.cardIn) return &s;
  return nullptr;
}

void Level166::DragStarted(engine::GameObject& card) {
  // A second card was grabbed while one is held: the first goes into the free place before the new
  // card's slot is emptied.
  if (engine::GameObject* held = cardInHand(); held && held != &card) PutCardToEmptyPlace(*held);
  setCardInHand(&card);
  for (Slot& s : slots)
    if (s.cardIn.get() == &card) s.cardIn = nullptr;
}

void Level166::PutCardToEmptyPlace(engine::GameObject& card) {
  Slot* from = nullptr;
  for (Slot& s : slots)
    if (s.cardIn.get() == &card) {
      from = &s;
      break;
    }
  // The card's old slot is still filled here, so the search cannot return it. Both early exits
  // come before any slot is changed.
  Slot* to = GetEmptySlot();
  if (!to) return;
  engine::GameObject* place = to->pos.get();
  if (!place) return;
  if (from) from->cardIn = nullptr;
  to->cardIn = &card;
  auto* item = card.getComponent<DraggableItem>();
  // A sliding card cannot be grabbed until its move completes.
  if (item) item->setEnabled(false);
  PlayLevelClip(*this, slideSound);
  engine::Handle<DraggableItem> piece(item);
  engine::Vec3 target = place->transform().position();
  target.z = card.transform().position().z;
  // A card still sliding in at the win stays off, like the others.
  engine::tween::move(card.transform(), target, kSlideSeconds).onComplete([this, piece] {
    if (DraggableItem* p = piece.get(); p && !over) p->setEnabled(true);
  });
}

void Level166::Battle() {
  if (over || slots.size() < 3 || cards.size() < 3) return;
  // Two drags are enough: from 0,1,2, card 0 pushes cards 1 and 2 and lands last, giving 1,2,0;
  // then card 1 pushes card 2, giving 2,1,0. The checks for non-empty cards keep an empty slot
  // from matching a missing card.
  bool reversed = slots[0].cardIn == cards[2] && slots[1].cardIn == cards[1] && slots[2].cardIn == cards[0] &&
                  cards[0] && cards[1] && cards[2];
  if (!reversed) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
    return;
  }
  over = true;
  for (const auto& c : cards)
    if (engine::GameObject* card = c.get())
      if (auto* item = card->getComponent<DraggableItem>()) item->setEnabled(false);
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level166(engine::TypeRegistry& r) {
  r.type<Level166>("Level166")
      .field("slideSound", &Level166::slideSound)
      .field("battleButton", &Level166::battleButton)
      .field("cards", &Level166::cards)
      .field("cardPlaces", &Level166::cardPlaces)
      .field("over", &Level166::over);
}
