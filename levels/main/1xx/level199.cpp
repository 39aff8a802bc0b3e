/*
 * Remembers which ghost each jar is touching and uses that record at every view change. Trigger
 * contacts fill touches, one slot per jar, while UnclePressed flips the view, fades both sets of
 * images and schedules CatchCheck halfway through the fade. CatchCheck pairs open jars with
 * uncaught ghosts, and Catch animates each pair and counts it when the animation ends. The slots
 * of touches and kaps must stay aligned by index.
 */
#include "levels/main/1xx/level199.h"

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level199::Start() {
  // The slots must exist before the contact listeners below write to touches[k]. This also drops
  // any contacts loaded from the scene.
  touches.assign(kaps.size(), {});
  for (engine::Image* ghost : SceneRefs::NeedAll(ghosts, *this, "ghosts")) {
    if (ghost) LevelMechanisms::Bob(*this, ghost->transform(), *ghost, kBob, kBobSeconds);
  }
  SceneRefs::OnClick(dayi, *this, "dayi", [this](engine::Button&) { UnclePressed(); });
  std::vector<engine::Image*> jars = SceneRefs::NeedAll(kaps, *this, "kaps");
  for (std::size_t k = 0; k < jars.size(); ++k) {
    // Skipping rather than compacting keeps k equal to the jar's index in kaps.
    if (!jars[k]) continue;
    auto* emitter = jars[k]->getComponent<TriggerEmitter>();
    if (!emitter) {
      engine::logError("{}: jar '{}' has no TriggerEmitter", name(), jars[k]->name());
      continue;
    }
    const engine::Handle<TriggerEmitter> h(*emitter);
    LevelDrops::OnEnter(h, *this, "kaps", [this, k](engine::Collider2D& other) {
      if (LevelDrops::Tagged(other, "Enemy")) touches[k] = engine::Handle<engine::GameObject>(other.gameObject());
    });
    LevelDrops::OnExit(h, *this, "kaps", [this, k](engine::Collider2D& other) {
      if (LevelDrops::Tagged(other, "Enemy")) touches[k] = {};
    });
  }
}

void Level199::UnclePressed() {
  engine::Button* uncle = dayi.get();
  if (!uncle) return;
  // Locked for the whole transition, so a second press can't start opposite fades over the running
  // ones.
  uncle->setInteractable(false);
  const float d = transitionDur;
  // Taken from the old state before the flip; everything below, sound and drag locking included,
  // follows the view being entered.
  const bool entering = !isGhostState;
  if (entering)
    if (auto* sound = getComponent<engine::AudioSource>()) {
      sound->stop();
      sound->play();
    }
  isGhostState = entering;
  if (engine::Image* overlay = SceneRefs::Need(bg, *this, "bg"))
    engine::tween::color(*overlay, engine::Color{1, 1, 1, entering ? 1.0f : 0.0f}, d);
  for (const auto& h : kaps) {
    engine::Image* jar = h.get();
    if (!jar) continue;
    if (auto* item = jar->getComponent<DraggableItem>()) {
      // A jar still held when the ghost view begins is let go before its dragging is switched off.
      if (entering) LevelDrops::ForceRelease(item);
      item->setEnabled(!entering);
    }
    engine::tween::fade(*jar, entering ? 0.0f : 1.0f, d);
  }
  for (const auto& h : ghosts)
    if (engine::Image* ghost = h.get()) engine::tween::fade(*ghost, entering ? 1.0f : 0.0f, d);
  // Runs in both directions of the switch. With transitionDur 1 the check comes at 0.5 s and the
  // button unlocks at 1 s, and it reads the contacts as they stand at that moment, not at the
  // press.
  ExtensionMethods::WaitAndDo(this, d * 0.5f, [this] { CatchCheck(); });
  ExtensionMethods::WaitAndDo(this, d, [this] {
    if (engine::Button* b = dayi.get()) b->setInteractable(true);
  });
}

void Level199::CatchCheck() {
  for (std::size_t k = 0; k < kaps.size() && k < touches.size(); ++k) {
    engine::Image* jar = kaps[k].get();
    engine::GameObject* ghost = touches[k].get();
    // A jar holds one ghost, and its closed sprite is the mark that it is full. That sprite is set
    // 0.5 s after the catch; with transitionDur 1, checks are at least 1 s apart, so it is in
    // place by the next one.
    if (!jar || !ghost || jar->sprite() == kapClosed.name) continue;
    if (std::any_of(caught_.begin(), caught_.end(), [ghost](const auto& g) { return g.get() == ghost; })) continue;
    Catch(*jar, *ghost);
  }
}

void Level199::Catch(engine::Image& jar, engine::GameObject& ghost) {
  // Recorded at once, not when the animation ends, so a later jar in the same CatchCheck loop
  // already sees this ghost as taken.
  caught_.emplace_back(ghost);
  auto& tweens = engine::tween::TweenSystem::of(context());
  // Tweens registered under the ghost's object or its image end first, so they don't compete with
  // the pull into the jar.
  tweens.kill(&ghost);
  if (auto* img = ghost.getComponent<engine::Image>()) tweens.kill(img);
  PlayLevelClip(*this, catchSound);
  engine::Transform& jarT = jar.transform();
  // The jar's first child marks the mouth; a jar without children uses its own position.
  const engine::Vec3 mouth = jarT.childCount() > 0 ? jarT.child(0)->position() : jarT.position();
  engine::tween::move(ghost.transform(), mouth, kCatchSeconds).setTarget(&ghost);
  const engine::Handle<engine::Image> jarHandle(jar);
  engine::tween::scale(ghost.transform(), 0.0f, kCatchSeconds).setTarget(&ghost).onComplete([this, jarHandle] {
    if (engine::Image* j = jarHandle.get()) {
      j->setSprite(kapClosed.name);
      j->setNativeSize();
    }
    // Counting waits for the ghost to vanish. The equality test fires on the fourth catch alone,
    // so a fifth would not win again.
    if (++count == kToCatch) LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

void register_level199(engine::TypeRegistry& r) {
  r.type<Level199>("Level199")
      .field("catchSound", &Level199::catchSound)
      .field("transitionDur", &Level199::transitionDur)
      .field("bg", &Level199::bg)
      .field("dayi", &Level199::dayi)
      .field("ghosts", &Level199::ghosts)
      .field("kaps", &Level199::kaps)
      .field("kapClosed", &Level199::kapClosed)
      .field("touches", &Level199::touches)
      .field("isGhostState", &Level199::isGhostState)
      .field("count", &Level199::count);
}
