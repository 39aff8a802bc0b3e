/*
 * Wakes the sleeper with a swipe at the window, then dresses him piece by piece until the crossbow
 * wins. Start subscribes the swipe, the jacket's drag and one shared drop handler for the three
 * pieces. count carries the order between drops: 1 once the jacket is on, 2 once the hat is. A
 * piece dropped out of turn or on another collider matches no branch of Dropped and changes
 * nothing.
 */
#include "levels/stories/joe/joe1.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe1::Start() {
  // Taken once, so the waking in Swiped does not run again on later swipes.
  if (SwipeableItem* w = SceneRefs::Need(window, *this, "window"))
    ExtensionMethods::AddListenerOnce(w->onSwiped, this, &Joe1::Swiped);
  if (TriggerEmitter* j = SceneRefs::Need(jacket, *this, "jacket"))
    if (auto* drag = j->gameObject().getComponent<DraggableItem>())
      drag->DragStartedEvent.addListener(
          [this] {
            // The front picture is hidden as soon as the drag starts, not at the drop, and does
            // not come back if the jacket misses its target.
            if (engine::GameObject* front = jacketFront.get()) front->setActive(false);
            // Last among its siblings, the piece is drawn over them where siblings are drawn in
            // order.
            if (TriggerEmitter* piece = jacket.get()) piece->transform().setAsLastSibling();
          },
          this);
  // The three pieces share one handler; p is captured so that Dropped can tell by address which of
  // them was dropped. A piece left unset is passed over.
  for (auto* piece : {&jacket, &hat, &crossbow})
    if (TriggerEmitter* p = piece->get())
      p->OnTriggerEnter2d.addListener([this, p](engine::Collider2D& on) { Dropped(*p, on); }, this);
}

void Joe1::Swiped() {
  StorySound::Play(*this, curtainAudio);
  if (auto* w = window.get())
    if (auto* image = w->gameObject().getComponent<engine::Image>()) image->setColor(engine::Color::white());
  for (auto& part : joe)
    if (engine::GameObject* o = part.get()) o->setActive(true);
  if (engine::Image* b = bed.get()) b->setSprite(bedEmptySprite.name);
  if (engine::GameObject* fx = sleepFX.get()) fx->setActive(false);
  // The snore comes from an AudioSource on the level's own object, not from a scene field.
  if (auto* snore = gameObject().getComponent<engine::AudioSource>()) snore->stop();
}

// Before the jacket is on, a hat on "hatTrig" finds count 0 and is ignored; after it, the same
// drop finds 1 and is taken.
void Joe1::Dropped(TriggerEmitter& piece, engine::Collider2D& on) {
  // The jacket needs no earlier step; the hat needs the jacket, the crossbow the hat.
  if (&piece == jacket.get() && StoryNames::Is(on, "jacketTrig")) {
    if (engine::GameObject* worn = SceneRefs::Need(joeJacket, *this, "joeJacket"))
      ExtensionMethods::ReplaceWith(piece.gameObject(), *worn);
    AudioManager::PlaySnap();
    // The step is set outright rather than added to, and it is set even if the worn picture is
    // missing, so the hat can still follow.
    count = 1;
  } else if (&piece == hat.get() && count == 1 && StoryNames::Is(on, "hatTrig")) {
    if (engine::GameObject* worn = SceneRefs::Need(joeHat, *this, "joeHat"))
      ExtensionMethods::ReplaceWith(piece.gameObject(), *worn);
    AudioManager::PlaySnap();
    count = 2;
  } else if (&piece == crossbow.get() && count == 2 && StoryNames::Is(on, "crossbowTrig")) {
    piece.gameObject().setActive(false);
    // The worn jacket is hidden as the body takes its crossbow sprite; the worn hat is left as it
    // is.
    if (engine::GameObject* worn = joeJacket.get()) worn->setActive(false);
    AudioManager::PlaySnap();
    if (engine::Image* body = SceneRefs::Need(joeBody, *this, "joeBody")) body->setSprite(joeWithCrossbow.name);
    if (engine::GameObject* a = arrow.get()) a->setActive(true);
    // The win goes straight to GameManager with a delay of kWinAfter, which leaves time to see the
    // last change. count stays at 2.
    GameManager::WinGame(transform(), kWinAfter);
  }
}

void register_joe1(engine::TypeRegistry& r) {
  r.type<Joe1>("Joe1")
      .field("curtainAudio", &Joe1::curtainAudio)
      .field("sleepFX", &Joe1::sleepFX)
      .field("window", &Joe1::window)
      .field("bed", &Joe1::bed)
      .field("bedEmptySprite", &Joe1::bedEmptySprite)
      .field("joe", &Joe1::joe)
      .field("jacket", &Joe1::jacket)
      .field("jacketFront", &Joe1::jacketFront)
      .field("joeJacket", &Joe1::joeJacket)
      .field("hat", &Joe1::hat)
      .field("joeHat", &Joe1::joeHat)
      .field("crossbow", &Joe1::crossbow)
      .field("joeBody", &Joe1::joeBody)
      .field("joeWithCrossbow", &Joe1::joeWithCrossbow)
      .field("arrow", &Joe1::arrow)
      .field("count", &Joe1::count);
}
