/*
 * Tracks which letter lies in which slot and compares the word they spell with the answer when the
 * button is clicked. Trigger events fill and empty placeds, which LateUpdate reads to hold the
 * letters on their slots and Spelled reads to build the word. placeds runs parallel to places, and
 * textContents to texts, so an index found in one is used in the other. Start must size both
 * before any event or frame uses them.
 */
#include "levels/stories/agent/agent10.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"

void Agent10::Start() {
  placeds.assign(places.size(), {});
  textContents.assign(texts.size(), {});
  for (size_t i = 0; i < texts.size(); ++i) {
    TriggerEmitter* tile = texts[i].get();
    // A missing tile is skipped but keeps its place, so the later tiles still match their letters
    // by index.
    if (!tile) continue;
    if (engine::Transform* first = tile->transform().childCount() > 0 ? tile->transform().child(0) : nullptr)
      if (auto* letter = first->gameObject().getComponent<engine::Label>()) textContents[i] = engine::Handle<engine::Label>(*letter);
    tile->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& c) { TileEnter(i, c); }, this);
    tile->OnTriggerExit2d.addListener([this, i](engine::Collider2D& c) { TileExit(i, c); }, this);
  }
  if (engine::Button* check = SceneRefs::Need(btn, *this, "btn")) check->onClick().addListener([this] { Check(); }, this);
}

// Gives the index of the slot the collider sits on, or -1. The name only sorts out other colliders
// early; the object itself must be one of places.
int Agent10::SlotOf(const engine::Collider2D& other) const {
  if (!StoryNames::Has(other, "place")) return -1;
  for (size_t k = 0; k < places.size(); ++k)
    if (places[k].get() == &other.gameObject()) return static_cast<int>(k);
  return -1;
}

void Agent10::TileEnter(size_t tile, engine::Collider2D& other) {
  const int k = SlotOf(other);
  // The first letter keeps the slot: a second tile entering it is ignored, without a snap sound.
  if (k < 0 || placeds[static_cast<size_t>(k)].get()) return;
  placeds[static_cast<size_t>(k)] = textContents[tile];
  AudioManager::PlaySnap();
}

void Agent10::TileExit(size_t tile, engine::Collider2D& other) {
  const int k = SlotOf(other);
  if (k < 0) return;
  engine::Handle<engine::Label>& held = placeds[static_cast<size_t>(k)];
  engine::Label* letter = held.get();
  // Only the tile whose letter is held may empty the slot. If tile 1 fills slot 0 and tile 2
  // merely passes over it, tile 2's exit must leave the letter there.
  if (!letter || letter != textContents[tile].get()) return;
  held = {};
  letter->transform().setLocalPosition({0, 0, 0});  // back to the middle of its tile
}

// A letter is a child of its tile and moves along with it, so it is set back onto its slot every
// frame while the slot holds it.
void Agent10::LateUpdate() {
  for (size_t k = 0; k < places.size(); ++k) {
    engine::Label* letter = placeds[k].get();
    engine::GameObject* slot = places[k].get();
    if (letter && slot) letter->transform().setPosition(slot->transform().position());
  }
}

std::string Agent10::Spelled() const {
  std::string word;
  // The space keeps gaps visible: E, D, none, I, E spells "ED IE", which differs from a word with
  // the letters closed up.
  for (const engine::Handle<engine::Label>& held : placeds) word += held.get() ? held.get()->text() : " ";
  return word;
}

void Agent10::Check() {
  if (Spelled() != answer) {
    StoryEnd::Wrong(gameObject());
    return;
  }
  // From here the result is fixed: the button takes no second click and the tile emitters are
  // switched off.
  if (engine::Button* check = btn.get()) check->setInteractable(false);
  for (const engine::Handle<TriggerEmitter>& h : texts)
    if (TriggerEmitter* tile = h.get()) tile->setEnabled(false);
  Win(nullptr, 0);
}

void register_agent10(engine::TypeRegistry& r) {
  r.type<Agent10>("Agent10")
      .base<LevelBase>()
      .field("btn", &Agent10::btn)
      .field("texts", &Agent10::texts)
      .field("places", &Agent10::places)
      .field("answer", &Agent10::answer);
}
