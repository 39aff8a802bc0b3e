/*
 * Repeats a meow until the phone is turned to landscape left, then opens the door and lets the cat
 * be brought in for the win. Level33 polls the orientation and switches on the door's collider;
 * Level33_kedi waits for a trigger entry with the "Player" tag. The two share no variable: opened
 * guards the first step, over the second, and the collider is what joins them.
 */
#include "levels/main/0xx/level33.h"

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "core/components/draggable_item.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level33::Start() {
  // The door's own source is the one the scene gave; the meow gets its own.
  auto& source = gameObject().addComponent<engine::AudioSource>();
  // Meow alone starts this source, so that the sound keeps step with the timer.
  source.setPlayOnAwake(false);
  if (GameManager* gm = GameManager::instance()) source.setOutputAudioMixerGroup(gm->soundMixer);
  if (!miyav.empty()) source.setClip(engine::AudioSystem::of(context()).clip(miyav.name));
  // Kept so that Update can tell the two sources on this object apart and stop only the meow.
  miyavSource = &source;
  Meow();
}

void Level33::Meow() {
  // Each call queues the next, so this check is what ends the chain. With meowEvery at 3 and the
  // door opened after 7 s, the meow plays at 0, 3 and 6 s, and the call at 9 s returns at once.
  if (opened) return;
  if (auto* source = miyavSource.get()) source->play();
  ExtensionMethods::WaitAndDo(this, meowEvery, [this] { Meow(); });
}

void Level33::Update() {
  if (!LevelMechanisms::OrientationOnce(opened, LevelMechanisms::kLandscapeLeft)) return;
  // The door's sound is the scene's source on this object, the first one.
  if (auto* doorSound = getComponent<engine::AudioSource>(); doorSound && doorSound != miyavSource.get())
    doorSound->play();
  if (auto* d = SceneRefs::Need(door, *this, "door")) {
    d->setSprite(doorOpen.name);
    // The collider comes on only with the open door, so the cat can't be brought in before the
    // phone is turned.
    if (auto* c = d->gameObject().getComponent<engine::BoxCollider2D>()) c->setEnabled(true);
  }
  if (auto* k = SceneRefs::Need(kedi, *this, "kedi")) k->setSprite(kediSmile.name);
  // Cuts off a meow still sounding; the wait already queued ends itself in Meow.
  if (auto* source = miyavSource.get()) source->stop();
}

void Level33_kedi::OnTriggerEnter2D(engine::Collider2D& other) {
  if (over || other.gameObject().tag() != "Player") return;
  over = true;
  if (auto* drag = getComponent<DraggableItem>()) drag->Disable();
  // Only the picture goes. The object stays, because the wait and the parent lookup below still
  // use it.
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    engine::GameObject* at = SceneRefs::Need(door, *this, "door");
    engine::GameObject* parent = gameObject().parent();
    if (at && parent) LevelEffects::Win(LevelEffects::correctPrefab(), *at, *parent);
  });
}

void register_level33(engine::TypeRegistry& r) {
  r.type<Level33>("Level33")
      .field("door", &Level33::door)
      .field("doorOpen", &Level33::doorOpen)
      .field("kedi", &Level33::kedi)
      .field("kediSmile", &Level33::kediSmile)
      .field("miyav", &Level33::miyav)
      .field("opened", &Level33::opened)
      .field("meowEvery", &Level33::meowEvery);
  r.type<Level33_kedi>("Level33_kedi")
      .field("door", &Level33_kedi::door)
      .field("over", &Level33_kedi::over)
      .field("winDelay", &Level33_kedi::winDelay);
}
