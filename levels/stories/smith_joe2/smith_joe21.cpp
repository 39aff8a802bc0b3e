/*
 * Moves one book through a chain of tweens once the agent lies flat. Update watches his rotation
 * and clears isUp, which opens the gate in BookStays; that method raises him, sets over and
 * launches the book. The end of the flight calls BookArrived, which sends the book on and topples
 * Dracula, and the end of his fall calls DraculaDown, which wins. The two flags together let a
 * single book through.
 */
#include "levels/stories/smith_joe2/smith_joe21.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe21::Start() {
  for (DraggableItem* book : SceneRefs::NeedAll(books, *this, "books")) {
    if (!book) continue;
    // The listener sits on the book's own object, so the book pointer it captures belongs to the
    // object that raises the event.
    if (auto* emitter = book->getComponent<TriggerEmitter>())
      emitter->OnTriggerStay2d.addListener([this, book](engine::Collider2D& c) { BookStays(*book, c); }, this);
  }
}

void SmithJoe21::Update() {
  RotateableItem* body = agentBody.get();
  // The test is strict: -50 leaves him up, while -51 locks him at -80. Clearing isUp then keeps
  // this block from running again. A scene that starts with isUp false skips the step and takes a
  // book at once.
  if (!body || !isUp || body->angle >= -50) return;
  // Once flat he stays flat, even when the finger lets go.
  body->setEnabled(false);
  body->transform().setLocalEulerAngles({0, 0, -80});
  isUp = false;
  StorySound::Play(*this, agentDownAudio);
}

void SmithJoe21::BookStays(DraggableItem& book, engine::Collider2D& other) {
  // Stay events are used so that a book already resting on the spot counts as soon as he goes
  // flat.
  if (!StoryNames::Is(other, "bookTrig") || over || isUp) return;
  RotateableItem* body = SceneRefs::Need(agentBody, *this, "agentBody");
  engine::GameObject* from = SceneRefs::Need(head, *this, "head");
  engine::GameObject* to = SceneRefs::Need(bookTarget, *this, "bookTarget");
  if (!body || !from || !to) return;
  // Set after the handles are checked, so a missing one does not use up the only launch, and
  // before the tweens, so the next stay event cannot start a second flight.
  over = true;
  if (auto* handle = body->getComponent<ButtonExtended>()) handle->interactable = false;
  // The component's angle and the transform are reset together, so the stored angle agrees with
  // what is shown.
  body->angle = 0;
  body->transform().setLocalEulerAngles({0, 0, 0});
  // Read after the body is set upright, so a head that moves with the body gives its raised
  // position.
  book.transform().setPosition(from->transform().position());
  StorySound::Play(*this, bookHitAudio);
  if (engine::AudioSource* fly = bookFlyAudio.get()) fly->play();
  // The flying book is switched off along with the others, since a drag still going on would
  // compete with the tween for its position.
  for (DraggableItem* b : SceneRefs::NeedAll(books, *this, "books"))
    if (b) b->setEnabled(false);
  engine::Vec3 target = to->transform().position();
  // The direction must be taken before the flight, because at the target the difference would be
  // zero. From (0, 0) to (300, 400) it is (0.6, 0.8).
  engine::Vec3 direction = engine::Vec3{target.x - book.transform().position().x,
                                        target.y - book.transform().position().y, 0}
                               .normalized();
  // The endless spin is a tween of its own, so it carries on when BookArrived replaces the first
  // move with the second.
  engine::tween::rotate(book.transform(), {0, 0, 360}, 1, engine::tween::RotateMode::FastBeyond360)
      .setEase(engine::tween::Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Restart);
  // Being speed-based, the flight's length follows from the distance: 500 units at a bookSpeed of
  // 250 take 2 seconds.
  engine::tween::move(book.transform(), target, bookSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, &book, direction] { BookArrived(book, direction); });
}

void SmithJoe21::BookArrived(DraggableItem& book, engine::Vec3 direction) {
  // On it flies, off the screen.
  engine::tween::move(book.transform(), direction * 1000, bookSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear);
  if (engine::AudioSource* fly = bookFlyAudio.get()) fly->stop();
  if (draculaFace1 && draculaFace2) ExtensionMethods::ReplaceWith(*draculaFace1, *draculaFace2);
  StorySound::Play(*this, fallAudio);
  // The win hangs on the end of this fall, so the Dracula handle must be set for the level to
  // finish.
  if (engine::GameObject* d = SceneRefs::Need(Dracula, *this, "Dracula"))
    engine::tween::rotate(d->transform(), {0, 0, 90}, 1.5f)
        .setEase(engine::tween::Ease::InCirc)
        .onComplete([this] { DraculaDown(); });
}

// Swaps the agent's sad faces for the happy one when Dracula lands; missing faces are passed over
// and do not hold up the win.
void SmithJoe21::DraculaDown() {
  StorySound::Play(*this, hitFloorAudio);
  for (const auto& sad : agentsad)
    if (engine::GameObject* face = sad.get()) face->setActive(false);
  if (engine::GameObject* happy = agentHappy.get()) happy->setActive(true);
  Win();
}

void register_smith_joe21(engine::TypeRegistry& r) {
  r.type<SmithJoe21>("SmithJoe21")
      .base<LevelBase>()
      .field("bookFlyAudio", &SmithJoe21::bookFlyAudio)
      .field("bookHitAudio", &SmithJoe21::bookHitAudio)
      .field("fallAudio", &SmithJoe21::fallAudio)
      .field("hitFloorAudio", &SmithJoe21::hitFloorAudio)
      .field("dieAudio", &SmithJoe21::dieAudio)
      .field("agentUpAudio", &SmithJoe21::agentUpAudio)
      .field("agentDownAudio", &SmithJoe21::agentDownAudio)
      .field("isUp", &SmithJoe21::isUp)
      .field("agentBody", &SmithJoe21::agentBody)
      .field("agentsad", &SmithJoe21::agentsad)
      .field("agentHappy", &SmithJoe21::agentHappy)
      .field("head", &SmithJoe21::head)
      .field("headTrig", &SmithJoe21::headTrig)
      .field("bookTarget", &SmithJoe21::bookTarget)
      .field("books", &SmithJoe21::books)
      .field("bookSpeed", &SmithJoe21::bookSpeed)
      .field("Dracula", &SmithJoe21::Dracula)
      .field("draculaFace1", &SmithJoe21::draculaFace1)
      .field("draculaFace2", &SmithJoe21::draculaFace2);
}
