/*
 * Runs two independent strands: the arm, polled in Update until it is turned far enough to release
 * the cake, and the bin, driven by trigger events. Binned takes an item out of play and animates
 * it; when the shrink ends, Thrown judges it by its name and either fails the level or adds to
 * count. The allitems list serves both to hook each item's first drag and to lock them all before
 * the win.
 */
#include "levels/stories/fitness/fitness10.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/fitness/shared/fitness_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Fitness10::Start() {
  if (ButtonExtended* f = SceneRefs::Need(fridge1, *this, "fridge1"))
    f->onPress().addListener(
        [this] {
          if (ButtonExtended* shut = fridge1.get(); shut && fridge2) ExtensionMethods::ReplaceWith(shut->gameObject(), *fridge2);
          StorySound::Play(*this, fridgeOpenAudio);
        },
        this);
  if (TriggerEmitter* t = SceneRefs::Need(trash, *this, "trash"))
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Binned(c); }, this);
  for (DraggableItem* item : SceneRefs::NeedAll(allitems, *this, "allitems")) {
    if (!item) continue;
    // The listener looks the item up when it fires instead of keeping a raw pointer.
    engine::Handle<DraggableItem> h(item);
    // Out of the fridge (or her hand) for good, so it is drawn over both.
    ExtensionMethods::AddListenerOnce(item->DragStartedEvent, [this, h] {
      if (DraggableItem* i = h.get()) i->transform().setParent(&transform());
      AudioManager::PlaySnap();
    });
  }
}

void Fitness10::Update() {
  RotateableItem* a = arm.get();
  // asd lets the steps below run one time; a missing arm leaves them waiting.
  if (asd || !a || ExtensionMethods::ClampAngle0360(a->angle) < kArmOut) return;
  asd = true;
  a->setEnabled(false);
  AudioManager::PlaySnap();
  // Wherever past 300 the player stopped, the arm settles at 315, after its rotation control has
  // been switched off.
  a->transform().setLocalEulerAngles({0, 0, kArmRest});
  if (DraggableItem* c = cake.get()) c->Enable();
  FitnessPieces::Swap(face1, face2);
}

void Fitness10::Binned(engine::Collider2D& other) {
  auto* item = other.gameObject().getComponent<DraggableItem>();
  TriggerEmitter* bin = trash.get();
  // Colliders without a DraggableItem are ignored.
  if (!item || !bin) return;
  // The drag goes off first, so the player cannot pull the item back while it flies.
  item->Disable();
  engine::Transform& t = other.gameObject().transform();
  engine::tween::move(t, bin->transform().position(), kThrowSeconds);
  StorySound::Play(*this, throwAudio);
  engine::Handle<engine::GameObject> thrown(&other.gameObject());
  // Move and shrink both take 0.75 s, so the verdict comes as the item vanishes at the bin.
  engine::tween::scale(t, 0.f, kThrowSeconds).onComplete([this, thrown] {
    if (engine::GameObject* g = thrown.get()) Thrown(*g);
  });
}

void Fitness10::Thrown(engine::GameObject& item) {
  // A healthy item returns before count changes.
  if (StoryNames::Has(item, "health")) {
    Res();
    return;
  }
  // Tested for equality, so the win comes on the sixth item exactly: count goes from 5 to 6 and
  // the code runs on.
  if (++count != kToThrow) return;
  for (DraggableItem* i : SceneRefs::NeedAll(allitems, *this, "allitems"))
    if (i) i->Disable();
  Win();
}

void register_fitness10(engine::TypeRegistry& r) {
  r.type<Fitness10>("Fitness10")
      .base<LevelBase>()
      .field("throwAudio", &Fitness10::throwAudio)
      .field("fridgeOpenAudio", &Fitness10::fridgeOpenAudio)
      .field("allitems", &Fitness10::allitems)
      .field("fridge1", &Fitness10::fridge1)
      .field("fridge2", &Fitness10::fridge2)
      .field("trash", &Fitness10::trash)
      .field("count", &Fitness10::count)
      .field("arm", &Fitness10::arm)
      .field("cake", &Fitness10::cake)
      .field("asd", &Fitness10::asd)
      .field("face1", &Fitness10::face1)
      .field("face2", &Fitness10::face2);
}
