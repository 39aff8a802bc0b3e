/*
 * Two independent chains lead to Dressed. The tie goes from tieBad to tieGood on a swipe; the
 * trousers go from pantBad through pantTableBad and pantTableGood to pantGood, each step set off
 * by a trigger. The last step of each chain checks whether the other's final object is shown, so
 * the order is free. Ses runs alongside and only makes the ironing sound.
 */
#include "levels/stories/family/family2.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family2::Start() {
  TriggerEmitter* i = SceneRefs::Need(iron, *this, "iron");
  // The iron irons nothing until the trousers lie on the board.
  if (i)
    if (auto* c = i->gameObject().getComponent<engine::Collider2D>()) c->setEnabled(false);
  if (SwipeableItem* tie = SceneRefs::Need(tieBad, *this, "tieBad"))
    ExtensionMethods::AddListenerOnce(tie->onSwiped, engine::ListenerKey::of(this, 1), [this] { OnTie(); }, this);
  if (TriggerEmitter* p = SceneRefs::Need(pantBad, *this, "pantBad"))
    p->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "tableTrig")) return;
          TriggerEmitter* loose = pantBad.get();
          engine::GameObject* placed = SceneRefs::Need(pantTableBad, *this, "pantTableBad");
          // Both objects are needed before anything changes; otherwise the iron's collider stays
          // off, as no trousers are on the board.
          if (!loose || !placed) return;
          AudioManager::PlaySnap();
          ExtensionMethods::ReplaceWith(loose->gameObject(), *placed);
          if (TriggerEmitter* ir = iron.get())
            if (auto* c = ir->gameObject().getComponent<engine::Collider2D>()) c->setEnabled(true);
        },
        this);
  if (i) {
    if (auto* drag = i->gameObject().getComponent<DraggableItem>()) {
      drag->DragStartedEvent.addListener([this] { SetIron(ironDown); }, this);
      drag->DragEndedEvent.addListener([this] { SetIron(ironUp); }, this);
    }
    i->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnIron(other); }, this);
    // Only utuTouching is cleared on leaving. ironLastTouch stays 0, so the stroke still counts as
    // begun while the iron travels on to "ironTrig2".
    i->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "ironTrig1")) utuTouching = false;
        },
        this);
  }
  if (TriggerEmitter* t = SceneRefs::Need(pantTableGood, *this, "pantTableGood"))
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnMan(other); }, this);
  context().scheduler().start(this, Ses());
}

void Family2::OnTie() {
  StorySound::Play(*this, tieAudio);
  if (SwipeableItem* tie = tieBad.get()) FamilyObjects::Swap(engine::Handle<engine::GameObject>(tie->gameObject()), tieGood);
  if (FamilyObjects::Shown(pantGood)) Dressed();
}

// The stroke has a direction. ironLastTouch starts at -1, so touching "ironTrig2" first does
// nothing; touching "ironTrig1" sets it to 0, and the next touch of "ironTrig2" finishes the
// ironing.
void Family2::OnIron(engine::Collider2D& other) {
  if (StoryNames::Is(other, "ironTrig1")) {
    utuTouching = true;
    ironLastTouch = 0;
  } else if (StoryNames::Is(other, "ironTrig2") && ironLastTouch == 0) {
    // ironLastTouch is still 0 after the stroke, so with this collider left on, another touch
    // would pass the test and run the swap again.
    other.setEnabled(false);
    if (TriggerEmitter* good = pantTableGood.get())
      FamilyObjects::Swap(pantTableBad, engine::Handle<engine::GameObject>(good->gameObject()));
  }
}

void Family2::OnMan(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "manTrig")) return;
  TriggerEmitter* good = pantTableGood.get();
  if (!good) return;
  AudioManager::PlaySnap();
  FamilyObjects::Swap(engine::Handle<engine::GameObject>(good->gameObject()), pantGood);
  // Tested after the swap. If the tie is still crooked nothing more happens here, and OnTie makes
  // the matching test later.
  if (FamilyObjects::Shown(tieGood)) Dressed();
}

void Family2::Dressed() {
  FamilyObjects::Swap(faceSad, faceHappy);
  GameManager::WinGame(transform(), kWinAfter);
}

void Family2::SetIron(const engine::SpriteRef& sprite) {
  TriggerEmitter* i = iron.get();
  engine::Image* image = i ? i->gameObject().getComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->setSprite(sprite.name);
  // Takes the size from the current sprite, so it has to follow setSprite; otherwise the new
  // picture would keep the size of the old one.
  image->setNativeSize();
}

// Polls once every kHissEvery seconds, so the sound can begin up to a second after the iron
// touches and repeats while the conditions hold. The handles are resolved again on each pass,
// since objects may change during the wait.
engine::Routine Family2::Ses() {
  for (;;) {
    TriggerEmitter* i = iron.get();
    DraggableItem* drag = i ? i->gameObject().getComponent<DraggableItem>() : nullptr;
    TriggerEmitter* good = pantTableGood.get();
    // Either state of the trousers counts, so the iron still hisses over ironed ones until they
    // are handed over.
    const bool onBoard = FamilyObjects::Shown(pantTableBad) || (good && good->gameObject().activeSelf());
    if (drag && drag->dragging && utuTouching && onBoard) StorySound::Play(*this, utuAudio);
    // Reached on every pass; without this wait the endless loop would never give control back.
    co_await engine::WaitSeconds{kHissEvery};
  }
}

void register_family2(engine::TypeRegistry& r) {
  r.type<Family2>("Family2")
      .field("utuAudio", &Family2::utuAudio)
      .field("tieAudio", &Family2::tieAudio)
      .field("tieBad", &Family2::tieBad)
      .field("tieGood", &Family2::tieGood)
      .field("pantBad", &Family2::pantBad)
      .field("pantTableBad", &Family2::pantTableBad)
      .field("iron", &Family2::iron)
      .field("ironUp", &Family2::ironUp)
      .field("ironDown", &Family2::ironDown)
      .field("pantTableGood", &Family2::pantTableGood)
      .field("pantGood", &Family2::pantGood)
      .field("faceSad", &Family2::faceSad)
      .field("faceHappy", &Family2::faceHappy);
}
