/*
 * Sets a timed shot against the player's move with the hat. Start schedules ShotCheck and hooks
 * the contacts of the hat and the gun. HatTouches swaps the hat for hatSnapped, whose active state
 * is what ShotCheck looks at, and brings out the gun, whose contact with Smith then wins.
 */
#include "levels/stories/smith_joe2/smith_joe31.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe31::Start() {
  StorySound::Play(*this, kapakAudio);
  StorySound::Play(*this, fallAudio, 0.7f);
  // With the default delay of 5 the player has five seconds from Start, opening animation
  // included, to land the hat.
  ExtensionMethods::WaitAndDo(this, delay, [this] { ShotCheck(); });
  if (DraggableItem* h = SceneRefs::Need(hat, *this, "hat"))
    if (auto* emitter = h->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { HatTouches(c); }, this);
  if (TriggerEmitter* g = SceneRefs::Need(gun, *this, "gun"))
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { GunTouches(c); }, this);
}

void SmithJoe31::HatDrop() {
  if (DraggableItem* h = hat.get()) h->Enable();
  // A running Animator would go on writing to what it animates and could override the drag.
  if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
}

void SmithJoe31::ShotCheck() {
  // A hat already on the gunman stops the shot for good; there is no later check.
  if (engine::GameObject* on = hatSnapped.get(); on && on->activeSelf()) return;
  engine::GameObject* b = SceneRefs::Need(bullet, *this, "bullet");
  engine::GameObject* to = SceneRefs::Need(bulletTarget, *this, "bulletTarget");
  if (!b || !to) return;
  StorySound::Play(*this, bulletAudio);
  b->setActive(true);
  engine::tween::anchorPos(b->transform(), to->transform().anchoredPosition(), 0.5f)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, b] {
        b->setActive(false);
        if (engine::GameObject* s = smith.get()) {
          engine::Vec2 p = s->transform().anchoredPosition();
          // Smith lands 50 units lower than he stood, from 20 to -30 for instance, and makes a
          // quarter turn as he falls. All this waits until the bullet has arrived.
          engine::tween::singleJump(s->transform(), {p.x, p.y - 50}, 100, 1);
          engine::tween::rotate(s->transform(), {0, 0, 90}, 1);
        }
        StorySound::Play(*this, smithFallAudio);
        Res(2);
      });
}

void SmithJoe31::HatTouches(engine::Collider2D& other) {
  DraggableItem* h = hat.get();
  engine::GameObject* on = hatSnapped.get();
  // Without hatSnapped there is nothing to mark the hat as landed, so the contact is ignored and
  // the shot still comes.
  if (!h || !on || !StoryNames::Is(other, "guy")) return;
  StorySound::Play(*this, weaponFallAudio);
  ExtensionMethods::ReplaceWith(h->gameObject(), *on);
  AudioManager::PlaySnap();
  if (engine::Image* g = guy.get()) g->setSprite(guy2.name);
  if (TriggerEmitter* weapon = gun.get()) {
    // The gun is shown before its fall, and its drag is enabled only when the fall ends; otherwise
    // the tween and the player could both be moving it.
    weapon->gameObject().setActive(true);
    engine::tween::anchorPosY(weapon->transform(), -200, 0.75f).setRelative().onComplete([weapon] {
      if (auto* drag = weapon->getComponent<DraggableItem>()) drag->Enable();
    });
  }
}

void SmithJoe31::GunTouches(engine::Collider2D& other) {
  TriggerEmitter* weapon = gun.get();
  if (!weapon || !StoryNames::Is(other, "smith")) return;
  AudioManager::PlaySnap();
  weapon->gameObject().setActive(false);
  // The swap needs both objects, but the win doesn't depend on it.
  if (smith && smith2) ExtensionMethods::ReplaceWith(*smith, *smith2);
  Win(nullptr, 2.5f);
}

// HatDrop is registered as a method so that the animation event can reach it by name.
void register_smith_joe31(engine::TypeRegistry& r) {
  r.type<SmithJoe31>("SmithJoe31")
      .base<LevelBase>()
      .field("weaponFallAudio", &SmithJoe31::weaponFallAudio)
      .field("smithFallAudio", &SmithJoe31::smithFallAudio)
      .field("bulletAudio", &SmithJoe31::bulletAudio)
      .field("fallAudio", &SmithJoe31::fallAudio)
      .field("kapakAudio", &SmithJoe31::kapakAudio)
      .field("bullet", &SmithJoe31::bullet)
      .field("bulletTarget", &SmithJoe31::bulletTarget)
      .field("guy", &SmithJoe31::guy)
      .field("guy2", &SmithJoe31::guy2)
      .field("gun", &SmithJoe31::gun)
      .field("hatSnapped", &SmithJoe31::hatSnapped)
      .field("hat", &SmithJoe31::hat)
      .field("smith", &SmithJoe31::smith)
      .field("smith2", &SmithJoe31::smith2)
      .field("delay", &SmithJoe31::delay)
      .method("HatDrop", &SmithJoe31::HatDrop);
}
