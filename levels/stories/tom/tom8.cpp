/*
 * Chains one-time steps, each opening the next: a shake makes the dog fall, the end of the fall
 * enables the lid, and a bone dropped on a collider sends both dogs running to it. The bone's
 * trigger events keep isBoneTriggering current, and the drop handler reads it to choose between
 * flying back and starting the run. The end of dog2's run starts the fight and the win.
 */
#include "levels/stories/tom/tom8.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/draggable_item.h"
#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Tom8::Start() {
  if (ShakeDetector* s = SceneRefs::Need(shakeDetector, *this, "shakeDetector"))
    ExtensionMethods::AddListenerOnce(s->onShake, this, &Tom8::OnShake);
  TriggerEmitter* b = SceneRefs::Need(bone, *this, "bone");
  if (!b) return;
  const engine::Vec3 p = b->transform().position();
  // World position, the same space the fly-back tween moves in.
  bonePos = {p.x, p.y};
  // The other collider is not examined, so any contact counts as a target.
  b->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { isBoneTriggering = true; }, this);
  b->OnTriggerExit2d.addListener([this](engine::Collider2D&) { isBoneTriggering = false; }, this);
  auto* d = b->gameObject().getComponent<DraggableItem>();
  if (!d) return;
  d->DragStartedEvent.addListener(
      [this] {
        TriggerEmitter* piece = bone.get();
        if (!piece) return;
        // Stops a fly-back still under way, which would otherwise keep pulling the bone from the
        // pointer for up to a second. It finds the tween by the id OnBoneDropped gave it, the
        // bone's object.
        engine::tween::TweenSystem::of(context()).kill(&piece->gameObject());
        // Places the bone before dog1 among the siblings: with dog1 at index 5 the bone gets index
        // 4.
        if (engine::GameObject* runner = dog1.get()) piece->transform().setSiblingIndex(runner->transform().siblingIndex() - 1);
      },
      this);
  d->DragEndedEvent.addListener([this] { OnBoneDropped(); }, this);
}

// The lid is freed only through the falling dog's animation end, so without dogSleepingFall it
// stays off.
void Tom8::OnShake() {
  AnimationEventEmitter* fall = dogSleepingFall.get();
  if (dogSleeping.get() && fall) ExtensionMethods::ReplaceWith(*dogSleeping.get(), fall->gameObject());
  StorySound::Play(*this, fallAudio);
  if (!fall) return;
  ExtensionMethods::AddListenerOnce(fall->OnAnimationEnd, this, &Tom8::LidFree);
}

void Tom8::LidFree() {
  if (DraggableItem* lid = kapak.get()) lid->Enable();
}

void Tom8::OnBoneDropped() {
  TriggerEmitter* b = bone.get();
  if (!b) return;
  if (!isBoneTriggering) {
    engine::tween::move(b->transform(), {bonePos.x, bonePos.y, 0}, kFlyBackSeconds).setId(&b->gameObject());
    return;
  }
  // A bone that has been accepted can't be dragged again, so the dogs run to a fixed spot and the
  // fight starts once.
  if (auto* d = b->gameObject().getComponent<DraggableItem>()) d->setEnabled(false);
  if (dog1Idle.get() && dog1.get()) ExtensionMethods::ReplaceWith(*dog1Idle.get(), *dog1.get());
  const engine::Vec3 at = b->transform().position();
  if (engine::GameObject* d1 = dog1.get()) engine::tween::move(d1->transform(), at, kRunSeconds);
  // Both runs take kRunSeconds, so one callback stands for both arrivals; it hangs on dog2, which
  // must be set for the level to be won.
  if (engine::GameObject* d2 = dog2.get()) engine::tween::move(d2->transform(), at, kRunSeconds).onComplete([this] { Fight(); });
}

void Tom8::Fight() {
  TriggerEmitter* b = bone.get();
  engine::GameObject* cloud = dogFight.get();
  if (b && cloud) {
    cloud->transform().setPosition(b->transform().position());
    // Scaled to zero before it is shown, so the cloud never appears at full size before growing.
    cloud->transform().setLocalScale({0, 0, 0});
    cloud->setActive(true);
    engine::tween::scale(cloud->transform(), 1, kFightGrowSeconds);
  }
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  // Counted from the drop, the fight starts at 1 second, the cloud is full at 1.5 and the win
  // delay ends at 2.5.
  GameManager::WinGame(transform(), kWinAfter);
  StorySound::Play(*this, fightAudio);
  StorySound::Play(*this, barkAudio);
}

void register_tom8(engine::TypeRegistry& r) {
  r.type<Tom8>("Tom8")
      .field("fallAudio", &Tom8::fallAudio)
      .field("fightAudio", &Tom8::fightAudio)
      .field("barkAudio", &Tom8::barkAudio)
      .field("shakeDetector", &Tom8::shakeDetector)
      .field("dogSleeping", &Tom8::dogSleeping)
      .field("dogSleepingFall", &Tom8::dogSleepingFall)
      .field("dogFight", &Tom8::dogFight)
      .field("kapak", &Tom8::kapak)
      .field("bone", &Tom8::bone)
      .field("dog1Idle", &Tom8::dog1Idle)
      .field("dog1", &Tom8::dog1)
      .field("dog2", &Tom8::dog2)
      .field("tomFace", &Tom8::tomFace)
      .field("tomHappySprite", &Tom8::tomHappySprite);
}
