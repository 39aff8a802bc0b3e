/*
 * Makes the flowers bloom when the sun is clear and the water runs, whichever comes first.
 * Pressing the cow frees the valve, the valve's trigger opens the water, and the cloud's trigger
 * events keep isSunOpen up to date. The handler that completes the pair schedules Bloom a second
 * later, and Bloom tests both flags again before it acts. Update serves only the tap window on the
 * cow.
 */
#include "levels/stories/emily/emily5.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily5::Start() {
  if (TriggerEmitter* c = SceneRefs::Need(cloud, *this, "cloud")) {
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "sunTrig")) isSunOpen = false;
        },
        this);
    c->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "sunTrig")) return;
          isSunOpen = true;
          // Moving the cloud on and off the sun can queue several Bloom calls; over lets only one
          // through.
          if (isValveOpen) ExtensionMethods::WaitAndDo(this, kBloomAfter, [this] { Bloom(); });
        },
        this);
  }
  if (ButtonExtended* cow = SceneRefs::Need(cowSleeping, *this, "cowSleeping"))
    cow->onPress().addListener([this] { OnCow(); }, this);
  if (TriggerEmitter* v = SceneRefs::Need(valve, *this, "valve"))
    v->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "valveTrig")) OnValve(other);
        },
        this);
}

void Emily5::Update() {
  if (timer <= 0) return;
  timer -= context().time().deltaTime;
  if (timer <= 0) count = 0;
}

void Emily5::OnCow() {
  // Only the first tap in the window wakes the cow. Taps at 0.3 and 0.6 seconds raise count to 3
  // without extending the window, and after 1 second Update sets it back to 0.
  if (count > 0) {
    ++count;
    return;
  }
  timer = kTapWindow;
  count = 1;
  StorySound::Play(*this, cowPokeAudio);
  ButtonExtended* cow = cowSleeping.get();
  if (engine::GameObject* awake = cowAwake.get(); cow && awake)
    ExtensionMethods::ReplaceWith(cow->gameObject(), *awake);
  // The valve can be taken once the cow is off it.
  TriggerEmitter* v = valve.get();
  // Raycasts on the first child's picture let the pointer catch the valve. The child count is
  // tested first because child(0) needs one.
  if (v && v->gameObject().childCount() > 0)
    if (auto* picture = v->gameObject().child(0)->getComponent<engine::Image>()) picture->setRaycastTarget(true);
}

void Emily5::OnValve(engine::Collider2D& at) {
  TriggerEmitter* v = valve.get();
  if (!v) return;
  EmilyPieces::TakeOut(*v);
  v->transform().setPosition(at.transform().position());
  if (engine::GameObject* w = water.get()) w->setActive(true);
  if (engine::AudioSource* source = waterAS.get()) source->play();
  StorySound::Play(*this, muslukAudio);
  isValveOpen = true;
  // With the cloud still over the sun nothing is queued here; its leaving later queues Bloom
  // instead.
  if (isSunOpen) ExtensionMethods::WaitAndDo(this, kBloomAfter, [this] { Bloom(); });
}

void Emily5::Bloom() {
  // A cloud pushed back over the sun during the wait clears isSunOpen, so this call does nothing
  // and the next exit queues another.
  if (over || !isSunOpen || !isValveOpen) return;
  over = true;
  for (const auto& s : spouts)
    if (engine::GameObject* sprout = s.get()) sprout->setActive(false);
  for (const auto& f : flowers) {
    engine::GameObject* flower = f.get();
    if (!flower) continue;
    flower->setActive(true);
    flower->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(flower->transform(), 1.0f, kGrowSeconds).setEase(engine::tween::Ease::OutBack);
  }
  // The happy face waits until the flowers are grown, at 1 second, ahead of the 1.5 given to
  // WinGame.
  ExtensionMethods::WaitAndDo(this, kGrowSeconds, [this] {
    EmilyPieces::Face(*this, emilyFace, emilyHappy);
    StorySound::Play(*this, winAudio);
  });
  StorySound::Play(*this, flowerAudio);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_emily5(engine::TypeRegistry& r) {
  r.type<Emily5>("Emily5")
      .field("cowPokeAudio", &Emily5::cowPokeAudio)
      .field("winAudio", &Emily5::winAudio)
      .field("flowerAudio", &Emily5::flowerAudio)
      .field("muslukAudio", &Emily5::muslukAudio)
      .field("waterAS", &Emily5::waterAS)
      .field("cloud", &Emily5::cloud)
      .field("cowSleeping", &Emily5::cowSleeping)
      .field("cowAwake", &Emily5::cowAwake)
      .field("valve", &Emily5::valve)
      .field("water", &Emily5::water)
      .field("spouts", &Emily5::spouts)
      .field("flowers", &Emily5::flowers)
      .field("emilyFace", &Emily5::emilyFace)
      .field("emilyHappy", &Emily5::emilyHappy);
}
