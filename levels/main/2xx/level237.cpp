/*
 * Samples the bone's movement each frame and averages it every two seconds to decide whether the
 * dog gets dizzy. Until then a drag of the cat leads through CatDragStarted to Caught, a chase and
 * Reset; afterwards the cat's trigger leads to Eat and the win. LateUpdate fills `speed` and Calc
 * consumes it, while `isDizzy` links Calc to the catch check. Start must record the start
 * positions before LateUpdate uses them, as the eyes and the dog are placed relative to them.
 */
#include "levels/main/2xx/level237.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

// Both vectors hold two entries from the outset, so the loops bounded by their sizes handle at
// most two eyes, however many the scene lists.
Level237::Level237() : eyeStartPoses(2), eyeOffset(2) {}

void Level237::Start() {
  std::vector<engine::GameObject*> e = SceneRefs::NeedAll(eyes, *this, "eyes");
  for (std::size_t i = 0; i < e.size() && i < eyeStartPoses.size(); ++i)
    if (e[i]) eyeStartPoses[i] = e[i]->transform().anchoredPosition();
  DraggableItem* c = SceneRefs::Need(cat, *this, "cat");
  if (c) catStartPos = c->transform().anchoredPosition();
  if (engine::GameObject* d = SceneRefs::Need(dog, *this, "dog")) dogStartPos = d->transform().anchoredPosition();
  engine::GameObject* b = SceneRefs::Need(bone, *this, "bone");
  // Without this the first sample would measure the distance from (0, 0) to the bone and could
  // inflate the first average.
  if (b) boneLastPos = b->transform().anchoredPosition();

  if (c) {
    c->DragStartedEvent.addListener([this] { CatDragStarted(); }, this);
    c->DragEndedEvent.addListener([this] { Steps(false); }, this);
    if (auto* emitter = c->gameObject().getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Eat(); }, this);
    else
      engine::logError("{}: the cat has no TriggerEmitter", name());
  }
  if (b) {
    if (auto* drag = b->getComponent<DraggableItem>()) {
      drag->DragStartedEvent.addListener(
          [this] {
            if (engine::GameObject* held = bone.get()) held->transform().setAsLastSibling();
            isBoneHolding = true;
          },
          this);
      drag->DragEndedEvent.addListener([this] { isBoneHolding = false; }, this);
    } else {
      engine::logError("{}: the bone has no DraggableItem", name());
    }
  }
  // Calc is a one-shot timer that starts itself again while the dog is not dizzy.
  ExtensionMethods::WaitAndDo(this, kWindow, [this] { Calc(); });
}

void Level237::LateUpdate() {
  engine::GameObject* b = bone.get();
  engine::GameObject* d = dog.get();
  // If the bone is gone, its last position stands in, which makes this frame's sample 0.
  engine::Vec2 bonePos = b ? b->transform().anchoredPosition() : boneLastPos;
  // How far the dog has moved from its start. Adding it to the eyes makes them follow the dog
  // during a chase, though they are not its children.
  engine::Vec2 ride = d ? d->transform().anchoredPosition() - dogStartPos : engine::Vec2{};
  for (std::size_t i = 0; i < eyes.size() && i < eyeOffset.size(); ++i) {
    engine::GameObject* eye = eyes[i].get();
    if (!eye) continue;
    engine::Transform& t = eye->transform();
    eyeOffset[i] = {0, 0};
    if (isBoneHolding) {
      // Measured from where the eye is now, including the offset it was given in the previous
      // frame.
      engine::Vec2 to = bonePos - t.anchoredPosition();
      float len = to.length();
      // Scales the direction to length kLook: a difference of (30, 40) has length 50 and gives (6,
      // 8). The length check avoids dividing by zero when the eye is exactly on the bone.
      if (len > 0) eyeOffset[i] = to * (kLook / len);
    }
    // Rebuilt from the start position each frame, so offsets do not add up, and a released bone
    // lets the eye return to its centre.
    t.setAnchoredPosition(eyeStartPoses[i] + eyeOffset[i] + ride);
  }
  // One sample a frame, the bone held or not: the average covers the whole window.
  speed.push_back(engine::Vec2::distance(bonePos, boneLastPos));
  // Must come after the sample above, or each distance would be 0.
  boneLastPos = bonePos;
}

void Level237::Calc() {
  float sum = 0;
  for (float s : speed) sum += s;
  // Reaching the threshold exactly is enough: 100 samples that sum to 2000 average 20, the default
  // limit. The empty check keeps 0 / 0 out of the comparison.
  bool dizzy = !speed.empty() && sum / static_cast<float>(speed.size()) >= speedToGetDizzy;
  // Each window is judged on its own; fast swings from an earlier one do not count towards the
  // next.
  speed.clear();
  if (!dizzy) {
    ExtensionMethods::WaitAndDo(this, kWindow, [this] { Calc(); });
    return;
  }
  // The cat's box collider is switched on here and nowhere else in this class, together with the
  // dizzy state.
  if (DraggableItem* c = cat.get())
    if (auto* box = c->gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
  PlayLevelClip(*this, dizzySound);
  isDizzy = true;
  if (engine::GameObject* g = SceneRefs::Need(dogDizzy, *this, "dogDizzy")) g->setActive(true);
  if (engine::GameObject* d = dog.get()) d->setActive(false);
  for (auto& eye : eyes)
    if (engine::GameObject* g = eye.get()) g->setActive(false);
}

void Level237::Steps(bool on) {
  DraggableItem* c = cat.get();
  auto* steps = c ? c->gameObject().getComponent<engine::AudioSource>() : nullptr;
  if (!steps) return;
  if (on)
    steps->play();
  else
    steps->stop();
}

void Level237::CatDragStarted() {
  Steps(true);
  // `isDizzy` is read when the 0.2 s are over, not when the drag starts, so a dog that turns dizzy
  // in between does not catch the cat. Ending the drag earlier does not cancel the check.
  ExtensionMethods::WaitAndDo(this, kCatchAfter, [this] {
    if (!isDizzy) Caught();
  });
}

void Level237::Caught() {
  PlayLevelClip(*this, catchSound);
  DraggableItem* c = cat.get();
  engine::GameObject* d = SceneRefs::Need(dog, *this, "dog");
  if (!c || !d) return;
  c->dragging = false;
  LevelDrops::ForceRelease(c);
  // A catch that comes while the dog still runs sends it to the cat's new place.
  engine::tween::TweenSystem::of(context()).kill(d);
  // The chase and the wrong effect both finish later. Each callback looks the level up again
  // through the handle, so neither touches a level that has since been destroyed.
  engine::Handle<Level237> self(this);
  // The id is the dog itself, which is what the kill above searches for. The target is the cat's
  // position at this moment; the tween does not follow later movement.
  engine::tween::move(d->transform(), c->transform().position(), kChaseSeconds).setId(d).onComplete([self] {
    if (Level237* level = self.get())
      LevelEffects::WrongThen(level->gameObject(), level->gameObject(), [self] {
        if (Level237* l = self.get()) l->Reset();
      });
  });
}

// Putting the dog back makes `ride` zero again, so the next LateUpdate brings the eyes home
// without any work here.
void Level237::Reset() {
  if (engine::GameObject* d = dog.get()) d->transform().setAnchoredPosition(dogStartPos);
  if (DraggableItem* c = cat.get()) {
    c->transform().setAnchoredPosition(catStartPos);
    c->Enable();
  }
}

void Level237::Eat() {
  DraggableItem* c = cat.get();
  auto* emitter = c ? c->gameObject().getComponent<TriggerEmitter>() : nullptr;
  // Once: the fish is eaten a single time, however often something touches the cat.
  if (!emitter || !emitter->enabled()) return;
  // The emitter's enabled state doubles as the "already eaten" flag tested above, so it is cleared
  // before anything else happens.
  emitter->setEnabled(false);
  Steps(false);
  PlayLevelClip(*this, eatSound);
  // `c` cannot be null here: `emitter` is non-null only when the cat was found.
  c->setEnabled(false);
  engine::GameObject* f = SceneRefs::Need(fish, *this, "fish");
  engine::GameObject* mouth = SceneRefs::Need(catMouth, *this, "catMouth");
  if (!f || !mouth) return;
  engine::tween::move(f->transform(), mouth->transform().position(), kEatSeconds).setId(f);
  engine::Handle<Level237> self(this);
  // Shrinking and moving run side by side for the same second. The win hangs on the shrinking
  // alone, so it is shown once.
  engine::tween::scale(f->transform(), 0.0f, kEatSeconds).setId(f).onComplete([self] {
    if (Level237* level = self.get())
      LevelEffects::Win(LevelEffects::correctPrefab(), level->gameObject(), level->gameObject());
  });
}

void register_level237(engine::TypeRegistry& r) {
  r.type<Level237>("Level237")
      .field("catchSound", &Level237::catchSound)
      .field("eatSound", &Level237::eatSound)
      .field("dizzySound", &Level237::dizzySound)
      .field("fish", &Level237::fish)
      .field("catMouth", &Level237::catMouth)
      .field("speedToGetDizzy", &Level237::speedToGetDizzy)
      .field("cat", &Level237::cat)
      .field("dog", &Level237::dog)
      .field("eyes", &Level237::eyes)
      .field("bone", &Level237::bone)
      .field("dogDizzy", &Level237::dogDizzy);
}
