/*
 * Two independent ways to act on the spider, of which one can win. A press sends the arrow out and
 * back and leaves the level as it was. The slipper passes through two stages: Update scales it by
 * the pull on its handle until it becomes draggable itself, and its trigger touching the spider
 * then leads to the win through the end of the death animation.
 */
#include "levels/stories/joe/joe11.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe11::Start() {
  StorySound::Play(*this, spiderAudio, kSpiderAfter);
  // Read before any shot can move the arrow; each shot ends by putting it back here.
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) arrowPos = a->transform().anchoredPosition();
  if (DraggableItem* s = SceneRefs::Need(slipper, *this, "slipper"))
    if (auto* trigger = s->gameObject().getComponent<TriggerEmitter>())
      trigger->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& c) {
            if (StoryNames::Is(c, "spider")) Swatted();
          },
          this);
  if (ButtonExtended* j = SceneRefs::Need(joe, *this, "joe")) j->onPress().addListener([this] { Shoot(); }, this);
}

void Joe11::Update() {
  DraggableItem* s = slipper.get();
  engine::GameObject* handle = slipperChild.get();
  // The slipper's own enabled state serves as the stage marker: while it is off the handle sets
  // the size, and once it is on this method leaves the scale alone.
  if (!s || s->enabled() || !handle) return;
  // Pulled out by its handle: the further from its anchor, the bigger.
  const float size = kGrowFrom + kGrowBy * handle->transform().anchoredPosition().length() / kGrowDistance;
  // At distance 0 the size is 0.2, at 125 it is 0.6, and at 234.375 it reaches the 0.95 that
  // counts as full. Pushing the handle back shrinks the slipper again, and a fast pull to 300
  // gives 1.16, as nothing caps it.
  s->transform().setLocalScale({size, size, size});
  if (size < kFullSize) return;
  // Dragging is handed over from the handle to the whole slipper, so that the two don't both
  // answer the finger.
  s->Enable();
  if (auto* drag = handle->getComponent<DraggableItem>()) drag->Disable();
}

void Joe11::Shoot() {
  ButtonExtended* j = joe.get();
  engine::GameObject* a = arrow.get();
  engine::GameObject* to = SceneRefs::Need(arrowTarget, *this, "arrowTarget");
  if (!j || !a || !to) return;
  // Off for the whole flight, so a second shot can't start a rival tween on the arrow.
  j->interactable = false;
  // It never hurts the spider.
  engine::tween::anchorPos(a->transform(), to->transform().anchoredPosition(), kShotSeconds)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        if (engine::GameObject* back = arrow.get()) back->transform().setAnchoredPosition(arrowPos);
        if (ButtonExtended* again = joe.get()) again->interactable = true;
      });
}

void Joe11::Swatted() {
  StorySound::Play(*this, hitAudio);
  StorySound::Play(*this, fallAudio, kFallAfter);
  // Keeps a further contact from replaying the sounds and replacing the spider twice.
  if (DraggableItem* s = slipper.get())
    if (auto* trigger = s->gameObject().getComponent<TriggerEmitter>()) trigger->setEnabled(false);
  AnimationEventEmitter* dead = SceneRefs::Need(spiderDead, *this, "spiderDead");
  engine::GameObject* alive = SceneRefs::Need(spider, *this, "spider");
  if (!dead || !alive) return;
  ExtensionMethods::ReplaceWith(*alive, dead->gameObject());
  // The win hangs on the animation's end event, and the listener is a one-time one, so a repeated
  // event does not win again.
  ExtensionMethods::AddListenerOnce(dead->OnAnimationEnd, [this] {
    if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_joe11(engine::TypeRegistry& r) {
  r.type<Joe11>("Joe11")
      .field("spiderAudio", &Joe11::spiderAudio)
      .field("hitAudio", &Joe11::hitAudio)
      .field("fallAudio", &Joe11::fallAudio)
      .field("spider", &Joe11::spider)
      .field("spiderDead", &Joe11::spiderDead)
      .field("joeFace", &Joe11::joeFace)
      .field("joeHappy", &Joe11::joeHappy)
      .field("joe", &Joe11::joe)
      .field("arrow", &Joe11::arrow)
      .field("arrowTarget", &Joe11::arrowTarget)
      .field("arrowPos", &Joe11::arrowPos)
      .field("slipper", &Joe11::slipper)
      .field("slipperChild", &Joe11::slipperChild)
      .field("baseScale", &Joe11::baseScale);
}
