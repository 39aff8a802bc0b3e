/*
 * Opens two doors by button and swaps each plate dropped in the right place for a ready-placed
 * picture of it. Start wires doors and plates; a plate's trigger checks the tag of what it met and
 * hands over to CleanIn or DirtyIn. The two share the placed counts, which pick the next picture
 * to show, hold dirty plates back and decide the win.
 */
#include "levels/main/2xx/level258.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// The door's button hides and the closed door gives way to the open one.
void WireDoor(engine::Component& level, const engine::Handle<ButtonExtended>& button, const char* field,
              const engine::AudioClipRef& sound, const engine::Handle<engine::GameObject>& closed,
              const engine::Handle<engine::GameObject>& open) {
  // The listener keeps references to the sound and both handles, so callers must pass fields that
  // live as long as the level, not temporaries. The two door objects are looked up at the press,
  // and a missing one is simply left out.
  ButtonExtended* b = SceneRefs::Need(button, level, field);
  if (!b) return;
  b->onPress().addListener(
      [&level, b, &sound, &closed, &open] {
        PlayLevelClip(level, sound);
        b->gameObject().setActive(false);
        if (engine::GameObject* c = closed.get()) c->setActive(false);
        if (engine::GameObject* o = open.get()) o->setActive(true);
      },
      &level);
}

// Shows the next placed plate of the row; the count grows either way.
void ShowNext(const std::vector<engine::Handle<engine::GameObject>>& row, int& placed) {
  // The old count is the index and the new one the number placed: the first call uses row[0] and
  // leaves 1. Past the end of the row nothing is shown, yet the count stays right for the rules in
  // DirtyIn.
  const auto i = static_cast<std::size_t>(placed++);
  if (engine::GameObject* g = i < row.size() ? row[i].get() : nullptr) g->setActive(true);
}

}  // namespace

void Level258::Start() {
  WireDoor(*this, closet, "closet", openSound2, closetClosed, closetOpen);
  WireDoor(*this, counter, "counter", openSound, counterClosed, counterOpen);
  // The handle is copied into each listener and resolved when the trigger fires, so a plate that
  // has gone by then is ignored.
  for (const auto& h : cleanPlates)
    LevelDrops::OnEnter(h, *this, "cleanPlates", [this, h](engine::Collider2D& other) {
      if (TriggerEmitter* plate = h.get(); plate && LevelDrops::Tagged(other, "Player")) CleanIn(*plate);
    });
  for (const auto& h : dirtyPlates)
    LevelDrops::OnEnter(h, *this, "dirtyPlates", [this, h](engine::Collider2D& other) {
      if (TriggerEmitter* plate = h.get(); plate && LevelDrops::Tagged(other, "Enemy")) DirtyIn(*plate);
    });
}

void Level258::CleanIn(TriggerEmitter& plate) {
  AudioManager::PlaySnap();
  ShowNext(placedCleanPlates, placedCleanPlateCount);
  plate.gameObject().setActive(false);
}

void Level258::DirtyIn(TriggerEmitter& plate) {
  // With one clean and one dirty plate in place, a second dirty one is turned away: it stays
  // active and can be brought again after the next clean plate. The third dirty plate therefore
  // needs three clean ones before it.
  if (placedDirtyPlateCount >= placedCleanPlateCount) return;
  ShowNext(placedDirtyPlates, placedDirtyPlateCount);
  AudioManager::PlaySnap();
  plate.gameObject().setActive(false);
  // ShowNext has already counted this plate, so the third one compares as 3. Testing for equality
  // keeps a further plate from starting the win again.
  if (placedDirtyPlateCount != kDirtyToWin) return;
  if (engine::Image* w = SceneRefs::Need(woman, *this, "woman")) w->setSprite(womanHappySprite.name);
  PlayLevelClip(*this, smileSound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level258(engine::TypeRegistry& r) {
  r.type<Level258>("Level258")
      .field("openSound", &Level258::openSound)
      .field("openSound2", &Level258::openSound2)
      .field("smileSound", &Level258::smileSound)
      .field("cleanPlates", &Level258::cleanPlates)
      .field("placedCleanPlates", &Level258::placedCleanPlates)
      .field("dirtyPlates", &Level258::dirtyPlates)
      .field("placedDirtyPlates", &Level258::placedDirtyPlates)
      .field("woman", &Level258::woman)
      .field("womanHappySprite", &Level258::womanHappySprite)
      .field("closet", &Level258::closet)
      .field("closetClosed", &Level258::closetClosed)
      .field("closetOpen", &Level258::closetOpen)
      .field("counter", &Level258::counter)
      .field("counterClosed", &Level258::counterClosed)
      .field("counterOpen", &Level258::counterOpen);
}
