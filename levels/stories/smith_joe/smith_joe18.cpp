/*
 * Steers guards by Joe's position and settles each meeting by the form the guard has at that
 * moment. Whether a guard's bat object is active is the state itself: Update reads it for the
 * direction, IntoSewer to see if a change is needed, and Met to tell a catch from a failure. The
 * lid's trigger events keep isSewerOpen, and a delayed call undoes the change to a bat. A catch
 * kills the guard and raises count; the fourth wins.
 */
#include "levels/stories/smith_joe/smith_joe18.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

// Until this has run rt is empty, and the level's Update passes the guard over.
void SmithJoe18Vamp::Start() { rt = &gameObject(); }

void SmithJoe18Vamp::Puff() {
  engine::GameObject* b = bat.get();
  auto* scenes = context().system<engine::SceneManager>();
  if (!b || !scenes) return;
  // A puff that cannot be created is logged and dropped here, so the change of form made just
  // before it still stands and the caller carries on.
  try {
    engine::GameObject& puff = scenes->instantiate(std::as_const(expPrefab), &gameObject(), b->transform().position());
    puff.transform().setRotation({});
  } catch (const std::exception& e) {
    engine::logError("{}: no puff '{}': {}", name(), expPrefab.name, e.what());
  }
}

void SmithJoe18Vamp::ToBat() {
  engine::GameObject* v = vamp.get();
  engine::GameObject* b = bat.get();
  if (!v || !b) return;
  ExtensionMethods::ReplaceWith(*v, *b);
  Puff();
}

// Does not look at dieded itself. The delayed call in IntoSewer does so first, or a caught bat
// would turn back into a vampire.
void SmithJoe18Vamp::ToVamp() {
  engine::GameObject* v = vamp.get();
  engine::GameObject* b = bat.get();
  if (!v || !b) return;
  ExtensionMethods::ReplaceWith(*b, *v);
  Puff();
}

// The flag ends the steering in Update and cancels the pending return to a vampire; switching the
// collider off keeps the falling body from meeting Joe again and being counted twice.
void SmithJoe18Vamp::Die() {
  dieded = true;
  if (auto* collider = gameObject().getComponent<engine::Collider2D>()) collider->setEnabled(false);
  StorySound::Play(*this, dieAudio);
  if (engine::GameObject* f1 = face1.get())
    if (engine::GameObject* f2 = face2.get()) ExtensionMethods::ReplaceWith(*f1, *f2);
  engine::GameObject* b = bat.get();
  if (!b) return;
  engine::tween::anchorPosY(b->transform(), -75, 0.5f).setEase(engine::tween::Ease::InQuad).setTarget(this);
  // Turn and fall share the same half second, and the one-second fade starts when the turn is
  // done, so the bat is gone 1.5 s after the catch. The callback fetches the handles again because
  // the objects may have gone in the meantime.
  engine::tween::rotate(b->transform(), {0, 0, 107}, 0.5f)
      .setEase(engine::tween::Ease::InQuad)
      .setTarget(this)
      .onComplete([this] {
        if (engine::GameObject* f2 = face2.get()) f2->setActive(false);
        engine::GameObject* gone = bat.get();
        auto* image = gone ? gone->getComponent<engine::Image>() : nullptr;
        if (image)
          engine::tween::color(*image, {1, 1, 1, 0}, 1).setEase(engine::tween::Ease::Linear).setTarget(this);
      });
}

void SmithJoe18::Start() {
  TriggerEmitter* j = SceneRefs::Need(joe, *this, "joe");
  if (j) {
    joeRT = &j->gameObject();
    j->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Met(c); }, this);
    if (auto* drag = j->gameObject().getComponent<DraggableItem>()) {
      drag->DragStartedEvent.addListener(
          [this] {
            // The isPlaying test keeps a sound that is already running from being started over.
            if (engine::AudioSource* a = AS.get(); a && !a->isPlaying()) a->play();
          },
          this);
      drag->DragEndedEvent.addListener(
          [this] {
            if (engine::AudioSource* a = AS.get(); a && a->isPlaying()) a->stop();
          },
          this);
    }
  }
  if (TriggerEmitter* s = SceneRefs::Need(sewer, *this, "sewer")) {
    // A guard is changed by the event of entering, with the lid already off. Moving the lid away
    // does not by itself change a guard who is standing there.
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "sewerLid")) isSewerOpen = false;
          IntoSewer(c);
        },
        this);
    s->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "sewerLid")) isSewerOpen = true;
        },
        this);
  }
}

void SmithJoe18::Update() {
  engine::GameObject* j = joeRT.get();
  if (over || !j) return;
  const engine::Vec2 to = j->transform().anchoredPosition();
  const float step = guardSpeed * context().time().deltaTime;
  for (const auto& g : guards) {
    SmithJoe18Vamp* guard = g.get();
    engine::GameObject* r = guard ? guard->rt.get() : nullptr;
    if (!r || guard->dieded) continue;
    engine::Transform& t = r->transform();
    const engine::Vec2 d = to - t.anchoredPosition();
    const float len = d.length();
    // A guard exactly on Joe's spot has no direction, and the division below would be by zero.
    // Otherwise v has the length of step: with step 3 and d (30, 40), len is 50 and v is (1.8,
    // 2.4).
    if (len <= 0) continue;
    const engine::Vec2 v = d * (step / len);
    engine::GameObject* b = guard->bat.get();
    // A bat flees from Joe; a vampire comes at him.
    t.setAnchoredPosition(b && b->activeSelf() ? t.anchoredPosition() - v : t.anchoredPosition() + v);
  }
  // Sorted after the guards have moved, so the drawing order fits this frame's positions.
  CanvasDepthSorter::Sort(items);
}

// The name is a first filter; the component must also be in guards, so an enemy that this level
// does not list gives null.
SmithJoe18Vamp* SmithJoe18::guardOf(engine::Collider2D& other) const {
  if (!StoryNames::Has(other, "enemy")) return nullptr;
  auto* guard = other.gameObject().getComponent<SmithJoe18Vamp>();
  for (const auto& g : guards)
    if (guard && g.get() == guard) return guard;
  return nullptr;
}

void SmithJoe18::IntoSewer(engine::Collider2D& other) {
  if (!isSewerOpen) return;
  SmithJoe18Vamp* guard = guardOf(other);
  if (!guard) return;
  // A guard who is already a bat skips the change and its sound, but still gets a timer below.
  if (engine::GameObject* b = guard->bat.get(); b && !b->activeSelf()) {
    guard->ToBat();
    StorySound::Play(*this, turnAudio);
  }
  // Every step on the sewer has its own two seconds.
  engine::Handle<SmithJoe18Vamp> held = guard;
  // The timers are not merged: entries at 0 s and 1 s run out at 2 s and 3 s. The handle is
  // captured instead of the pointer, so a guard destroyed during the wait is noticed.
  ExtensionMethods::WaitAndDo(this, kBatFor, [held] {
    if (SmithJoe18Vamp* g = held.get(); g && !g->dieded) g->ToVamp();
  });
}

void SmithJoe18::Met(engine::Collider2D& other) {
  // Won, the level is out of the guards' reach: a late touch must not reload
  // the scene and lose the win.
  if (count >= kToCatch) return;
  SmithJoe18Vamp* guard = guardOf(other);
  engine::GameObject* b = guard ? guard->bat.get() : nullptr;
  if (!b) return;
  // An inactive bat means the guard is in vampire form. Setting over freezes the guards, and Joe's
  // draggable is switched off so he cannot be pulled on after the failure.
  if (!b->activeSelf()) {
    over = true;
    if (TriggerEmitter* j = joe.get())
      if (auto* drag = j->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
    Res(0);
    return;
  }
  guard->Die();
  // Catches one to three stop here. The test for equality lets the winning steps below run once,
  // on the fourth.
  if (++count != kToCatch) return;
  // The drag listeners stay attached after the win, so with stop alone the next drag would start
  // the sound again.
  if (engine::AudioSource* a = AS.get()) {
    a->stop();
    a->setEnabled(false);
  }
  if (engine::Image* face = joeFace.get()) face->setSprite(joeHappySprite.name);
  // Guards still alive go on after the win.
  GameManager::WinGame(transform(), 1.5f);
}

// rt and joeRT are not listed, because each Start fills them from the live objects.
void register_smith_joe18(engine::TypeRegistry& r) {
  r.type<SmithJoe18Vamp>("SmithJoe18Vamp")
      .field("dieded", &SmithJoe18Vamp::dieded)
      .field("dieAudio", &SmithJoe18Vamp::dieAudio)
      .field("vamp", &SmithJoe18Vamp::vamp)
      .field("bat", &SmithJoe18Vamp::bat)
      .field("expPrefab", &SmithJoe18Vamp::expPrefab)
      .field("face1", &SmithJoe18Vamp::face1)
      .field("face2", &SmithJoe18Vamp::face2);
  r.type<SmithJoe18>("SmithJoe18")
      .base<LevelBase>()
      .field("turnAudio", &SmithJoe18::turnAudio)
      .field("guardSpeed", &SmithJoe18::guardSpeed)
      .field("guards", &SmithJoe18::guards)
      .field("joe", &SmithJoe18::joe)
      .field("sewer", &SmithJoe18::sewer)
      .field("items", &SmithJoe18::items)
      .field("joeFace", &SmithJoe18::joeFace)
      .field("joeHappySprite", &SmithJoe18::joeHappySprite)
      .field("count", &SmithJoe18::count)
      .field("isSewerOpen", &SmithJoe18::isSewerOpen)
      .field("AS", &SmithJoe18::AS);
}
