/*
 * Chains three stages by events: dropping the banana sends the monkey there, the tree's trigger
 * locks the banana and frees the tail, and each pull lengthens the neck. Tail presses are blocked
 * while a pull plays out, so count changes once per stretch. The fifth pull leaves the tail
 * blocked and starts the coconut and the win on a timer.
 */
#include "levels/stories/captain_mary/captain_mary9.h"

#include <algorithm>

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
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
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary9::Start() {
  if (DraggableItem* b = SceneRefs::Need(banana, *this, "banana"))
    b->DragEndedEvent.addListener([this] { BananaDropped(); }, this);
  if (engine::GameObject* m = SceneRefs::Need(monkey, *this, "monkey"))
    if (auto* e = m->getComponent<TriggerEmitter>())
      e->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { MonkeyEntered(c); }, this);
  if (ButtonExtended* t = SceneRefs::Need(tail, *this, "tail")) t->onPress().addListener([this] { Pulled(); }, this);
}

void CaptainMary9::PlayBreak() { StorySound::Play(*this, breakAudio); }

engine::Collider2D* CaptainMary9::MonkeyCollider() const {
  engine::GameObject* m = monkey.get();
  return m ? m->getComponent<engine::Collider2D>() : nullptr;
}

void CaptainMary9::BananaDropped() {
  DraggableItem* b = banana.get();
  engine::GameObject* m = monkey.get();
  if (!b || !m) return;
  // The banana's anchored position is used directly as the monkey's goal, so both need the same
  // anchoring frame. The clamp keeps the monkey on its ground: a drop at (500, -200) sends it to
  // (449, -160).
  const engine::Vec2 p = b->transform().anchoredPosition();
  const engine::Vec2 to{std::clamp(p.x, kXMin, kXMax), std::clamp(p.y, kYMin, kYMax)};
  // The monkey meets the tree's trigger only where it stops.
  if (engine::Collider2D* c = MonkeyCollider()) c->setEnabled(false);
  StorySound::Play(*this, moveAudio);
  engine::tween::anchorPos(m->transform(), to, 1).setTarget(this).onComplete([this] {
    if (engine::Collider2D* c = MonkeyCollider()) c->setEnabled(true);
  });
}

// Disabling the drag keeps the monkey at the tree, since a further drop would send it away.
void CaptainMary9::MonkeyEntered(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "monkeyTrig")) return;
  if (DraggableItem* b = banana.get()) b->setEnabled(false);
  if (ButtonExtended* t = tail.get()) t->interactable = true;
}

// Callers pass exactly one true, so one face shows at a time.
void CaptainMary9::Faces(bool waiting, bool pulled, bool done) {
  if (engine::GameObject* f = face1.get()) f->setActive(waiting);
  if (engine::GameObject* f = face2.get()) f->setActive(pulled);
  if (engine::GameObject* f = face3.get()) f->setActive(done);
}

void CaptainMary9::Pulled() {
  ButtonExtended* t = tail.get();
  engine::GameObject* n = neck.get();
  if (!t || !n) return;
  StorySound::Play(*this, tailAudio);
  t->interactable = false;
  ++count;
  Faces(false, true, false);
  // Two yoyo loops of 0.5 s swing the tail out and back in 1 s, the time the neck takes to
  // stretch.
  engine::tween::rotate(t->transform(), {0, 0, -61}, 0.5f).setLoops(2, engine::tween::LoopType::Yoyo).setTarget(this);
  engine::Transform& nt = n->transform();
  // The cast avoids integer division, which would give 0 until the last pull. Pull 1 gives 23.8,
  // pull 3 gives 71.4 and pull 5 the full 119.
  const float height = static_cast<float>(count) / kPulls * kNeck;
  engine::tween::sizeDelta(nt, {nt.sizeDelta().x, height}, 1)
      .setEase(engine::tween::Ease::OutBack)
      .setTarget(this)
      .onComplete([this] {
        // The last stretch ends after the done face has come up at 0.5 s, so going on here would
        // bring the waiting face back and free the tail.
        if (count == kPulls) return;
        Faces(true, false, false);
        if (ButtonExtended* b = tail.get()) b->interactable = true;
      });
  if (count != kPulls) return;
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    Faces(false, false, true);
    // A missing coconut skips the animation; the win below still comes.
    if (engine::Animator* a = SceneRefs::Need(coco, *this, "coco")) {
      a->setEnabled(true);
      if (auto* e = a->gameObject().getComponent<AnimationEventEmitter>())
        e->OnAnimationEnd.addListener([this] { StorySound::Play(*this, breakAudio); }, this);
    }
    StorySound::Play(*this, cocoAudio);
    Win(nullptr, 2);
  });
}

void register_captain_mary9(engine::TypeRegistry& r) {
  r.type<CaptainMary9>("CaptainMary9")
      .base<LevelBase>()
      .field("breakAudio", &CaptainMary9::breakAudio)
      .field("cocoAudio", &CaptainMary9::cocoAudio)
      .field("tailAudio", &CaptainMary9::tailAudio)
      .field("moveAudio", &CaptainMary9::moveAudio)
      .field("tail", &CaptainMary9::tail)
      .field("face1", &CaptainMary9::face1)
      .field("face2", &CaptainMary9::face2)
      .field("face3", &CaptainMary9::face3)
      .field("neck", &CaptainMary9::neck)
      .field("coco", &CaptainMary9::coco)
      .field("banana", &CaptainMary9::banana)
      .field("monkey", &CaptainMary9::monkey)
      .field("count", &CaptainMary9::count)
      .method("PlayBreak", &CaptainMary9::PlayBreak);
}
