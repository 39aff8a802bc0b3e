/*
 * Runs a growing cycle around the plot named plantTrig, repeatable until the sheep is there in
 * time. OnSeed sets isSeed, OnCan pours and passes on to Watered, and Watered uses up the seed and
 * either wins or has CanBack restore the can. The steps are chained through tween and timer
 * callbacks, with the can's dragging off from the pour until CanBack. Start must record pos before
 * either piece is dragged, since both are put back there.
 */
#include "levels/stories/emily/emily18.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/emily/emily_image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// Looks the component up afresh on each call. The result is null both when the piece is gone and
// when it has no DraggableItem, so callers need one test.
DraggableItem* dragOf(const engine::Handle<TriggerEmitter>& piece) {
  TriggerEmitter* p = piece.get();
  return p ? p->gameObject().getComponent<DraggableItem>() : nullptr;
}

}  // namespace

void Emily18::Start() {
  // isSheep follows the contact both ways, so it tells whether the sheep is on the plot now, not
  // whether it has been there.
  if (TriggerEmitter* s = SceneRefs::Need(sheep, *this, "sheep")) {
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "plantTrig")) isSheep = true;
        },
        this);
    s->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "plantTrig")) isSheep = false;
        },
        this);
  }
  if (TriggerEmitter* s = SceneRefs::Need(seed, *this, "seed")) {
    pos[0] = s->transform().anchoredPosition();
    if (DraggableItem* drag = dragOf(seed))
      drag->DragStartedEvent.addListener([this] { StorySound::Play(*this, digAudio); }, this);
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnSeed(other); }, this);
  }
  if (TriggerEmitter* can = SceneRefs::Need(water, *this, "water")) {
    pos[1] = can->transform().anchoredPosition();
    can->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnCan(other); }, this);
  }
}

// The seed sinks into the soil and is back at its place for another go.
void Emily18::OnSeed(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "plantTrig")) return;
  TriggerEmitter* s = seed.get();
  if (!s) return;
  // Set at contact, before the seed has finished sinking. Planting again before the next watering
  // leaves it true, so several seeds still give one plant.
  isSeed = true;
  // Off until the seed is back at its place, so the finger can't move it against the tweens.
  if (DraggableItem* drag = dragOf(seed)) drag->Disable();
  StorySound::Play(*this, kurekAudio);
  engine::tween::move(s->transform(), other.transform().position(), kPlantSeconds);
  engine::tween::scale(s->transform(), 0.0f, kPlantSeconds).onComplete([this] {
    TriggerEmitter* planted = seed.get();
    if (!planted) return;
    // Undoes both tweens: the move by pos[0], the shrinking by a scale of 1, without which the
    // seed would be back but invisible.
    planted->transform().setAnchoredPosition(pos[0]);
    planted->transform().setLocalScale({1, 1, 1});
    if (DraggableItem* drag = dragOf(seed)) drag->Enable();
  });
}

void Emily18::OnCan(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "plantTrig")) return;
  TriggerEmitter* can = water.get();
  engine::GameObject* pouring = SceneRefs::Need(waterActive, *this, "waterActive");
  engine::GameObject* spray = SceneRefs::Need(waterFX, *this, "waterFX");
  // Nothing has been changed up to here, so if one of the three is missing the can stays draggable
  // instead of being locked in mid-pour.
  if (!can || !pouring || !spray) return;
  if (DraggableItem* drag = dragOf(water)) drag->Disable();
  ExtensionMethods::ReplaceWith(can->gameObject(), *pouring);
  StorySound::Play(*this, sulamaAudio);
  spray->transform().setLocalScale({0, 0, 0});
  // Two yoyo loops of one second each: the spray grows from 0 to 1 and shrinks back, then Watered
  // runs. Adding kGrowAfter, the plant shows 2 + 1 = 3 seconds after the can touches the plot.
  engine::tween::scale(spray->transform(), 1.0f, kSpraySeconds)
      .setEase(engine::tween::Ease::OutQuart)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([this] { Watered(); });
}

void Emily18::Watered() {
  if (!isSeed) {
    CanBack();
    return;
  }
  // Used up before the wait, so a seed planted while this plant is growing counts for the next
  // watering.
  isSeed = false;
  StorySound::Play(*this, flowerAudio);
  ExtensionMethods::WaitAndDo(this, kGrowAfter, [this] {
    engine::GameObject* grown = SceneRefs::Need(plant, *this, "plant");
    if (grown) grown->setActive(true);
    // Judged once, as the plant appears: a sheep arriving during the two seconds before withering
    // is too late for this plant. The winning branch doesn't call CanBack, so the can isn't handed
    // back after a win.
    if (isSheep) {
      if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
      TriggerEmitter* s = sheep.get();
      engine::GameObject* eating = SceneRefs::Need(sheepOnPlant, *this, "sheepOnPlant");
      if (s && eating) ExtensionMethods::ReplaceWith(s->gameObject(), *eating);
      GameManager::WinGame(transform(), kWinAfter);
      return;
    }
    ExtensionMethods::WaitAndDo(this, kWitherAfter, [this] {
      if (engine::GameObject* gone = plant.get()) gone->setActive(false);
      CanBack();
    });
  });
}

void Emily18::CanBack() {
  TriggerEmitter* can = water.get();
  engine::GameObject* pouring = waterActive.get();
  if (!can || !pouring) return;
  if (DraggableItem* drag = dragOf(water)) drag->Enable();
  ExtensionMethods::ReplaceWith(*pouring, can->gameObject());
  can->transform().setAnchoredPosition(pos[1]);
}

void register_emily18(engine::TypeRegistry& r) {
  r.type<Emily18>("Emily18")
      .field("sulamaAudio", &Emily18::sulamaAudio)
      .field("digAudio", &Emily18::digAudio)
      .field("kurekAudio", &Emily18::kurekAudio)
      .field("flowerAudio", &Emily18::flowerAudio)
      .field("emily", &Emily18::emily)
      .field("sheep", &Emily18::sheep)
      .field("seed", &Emily18::seed)
      .field("water", &Emily18::water)
      .field("waterActive", &Emily18::waterActive)
      .field("waterFX", &Emily18::waterFX)
      .field("plant", &Emily18::plant)
      .field("sheepOnPlant", &Emily18::sheepOnPlant);
}
