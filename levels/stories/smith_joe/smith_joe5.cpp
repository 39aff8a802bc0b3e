/*
 * Plays a two-part fight in which dropped bricks knock out two henchmen in turn. Releasing the
 * first brick over its target leads through Hit to SecondComes, which walks the second man in and
 * only then enables the second brick. Released2 needs both a touch on its target and
 * isKaskDropped, which HelmetOff sets. The falls, hops and walks are tweens, and the next step
 * hangs on their completion or on a delay.
 */
#include "levels/stories/smith_joe/smith_joe5.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/brick_drop.h"
#include "levels/stories/smith_joe/shared/facing.h"

namespace {

// Gives null both for an empty handle and for a brick without a DraggableItem, so callers need a
// single check.
DraggableItem* dragOf(const engine::Handle<TriggerEmitter>& brick) {
  TriggerEmitter* b = brick.get();
  return b ? b->gameObject().getComponent<DraggableItem>() : nullptr;
}

}  // namespace

void SmithJoe5::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(brick1, *this, "brick1")) {
    // Track is handed the flag itself, and Released1 reads it at the moment the drag ends.
    BrickDrop::Track(*this, *b, "brickTrig1", isTOuching1);
    if (DraggableItem* d = dragOf(brick1)) d->DragEndedEvent.addListener([this] { Released1(); }, this);
  }
  if (TriggerEmitter* b = SceneRefs::Need(brick2, *this, "brick2")) {
    BrickDrop::Track(*this, *b, "brickTrig2", isTOuching2);
    if (DraggableItem* d = dragOf(brick2)) d->DragEndedEvent.addListener([this] { Released2(); }, this);
  }
  if (ButtonExtended* k = SceneRefs::Need(kask, *this, "kask"))
    ExtensionMethods::AddListenerOnce(k->onPress(), [this] { HelmetOff(); });
}

void SmithJoe5::Released1() {
  DraggableItem* d = dragOf(brick1);
  if (!d) return;
  if (!isTOuching1) {
    BrickDrop::Miss(*d, fallPos);
    return;
  }
  // Switched off before the fall, so the brick cannot be grabbed again while the tween moves it.
  d->setEnabled(false);
  engine::tween::anchorPosY(d->transform(), 0, 1).setEase(engine::tween::Ease::InQuad).setTarget(this).onComplete([this] {
    engine::GameObject* guy = badGuy1.get();
    engine::GameObject* from = badGuy1Face1.get();
    engine::GameObject* to = badGuy1Face2.get();
    TriggerEmitter* b = brick1.get();
    // The handles are read again because a second has passed since the release. If one is empty,
    // the second man never comes.
    if (!guy || !from || !to || !b) return;
    // The brick lands 200 to the left of the man: with him at x = 300 it comes down at 100.
    Hit(*guy, *from, *to, *b, guy->transform().anchoredPosition().x - 200);
    ExtensionMethods::WaitAndDo(this, 3, [this] { SecondComes(); });
  });
}

void SmithJoe5::Released2() {
  DraggableItem* d = dragOf(brick2);
  if (!d) return;
  // On the helmet the brick glances off like any miss.
  if (!isTOuching2 || !isKaskDropped) {
    BrickDrop::Miss(*d, fallPos);
    return;
  }
  // Set at the release and not at the hit, which also makes Rotate2 stop at its next wake, so the
  // man no longer turns round once it has seen the flag.
  over = true;
  d->setEnabled(false);
  engine::tween::anchorPosY(d->transform(), -80, 1).setEase(engine::tween::Ease::InQuad).setTarget(this).onComplete([this] {
    engine::GameObject* guy = badGuy2.get();
    engine::GameObject* from = badGuy2Face1.get();
    engine::GameObject* to = badGuy2Face2.get();
    TriggerEmitter* b = brick2.get();
    if (!guy || !from || !to || !b) return;
    Hit(*guy, *from, *to, *b, guy->transform().anchoredPosition().x + 150);
    Win();
    // The win does not depend on this last face swap, which is skipped if either face is missing.
    if (engine::GameObject* f1 = face1.get())
      if (engine::GameObject* f2 = face2.get()) ExtensionMethods::ReplaceWith(*f1, *f2);
  });
}

// Shared by both knockouts. The movements start together and take a second each, and the brick's
// arc ends at brickX on the height fallPos, where missed bricks fall too.
void SmithJoe5::Hit(engine::GameObject& guy, engine::GameObject& faceFrom, engine::GameObject& faceTo,
                    TriggerEmitter& brick, float brickX) {
  StorySound::Play(*this, tuglaHitAudio);
  StorySound::Play(*this, guyFallAudio, 0.2f);
  ExtensionMethods::ReplaceWith(faceFrom, faceTo);
  engine::Transform& t = guy.transform();
  engine::tween::anchorPosY(t, 150, 0.5f).setRelative().setLoops(2, engine::tween::LoopType::Yoyo).setTarget(this);
  engine::tween::rotate(t, {0, 0, 90}, 1, engine::tween::RotateMode::WorldAxisAdd).setTarget(this);
  engine::tween::anchorPosY(t, fallPos, 1).setEase(engine::tween::Ease::InQuad).setTarget(this);
  engine::tween::anchorPosJump(brick.transform(), {brickX, fallPos}, 150, 1, 1).setTarget(this);
}

void SmithJoe5::SecondComes() {
  engine::GameObject* guy = SceneRefs::Need(badGuy2, *this, "badGuy2");
  engine::GameObject* target = SceneRefs::Need(badGuyTarget, *this, "badGuyTarget");
  if (!guy || !target) return;
  guy->transform().setAsLastSibling();
  guy->setActive(true);
  engine::tween::anchorPos(guy->transform(), target->transform().anchoredPosition(), 2)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this)
      .onComplete([this] {
        // The second brick and its target zone become usable when the man has arrived, so he
        // cannot be hit while still walking in.
        if (DraggableItem* d = dragOf(brick2)) d->setEnabled(true);
        if (engine::GameObject* zone = brickTrig2.get()) zone->setActive(true);
        context().scheduler().start(this, Rotate2());
      });
}

engine::Routine SmithJoe5::Rotate2() {
  for (;;) {
    // A fresh random wait of 1 to 2 seconds each time keeps the turns irregular. The man and over
    // are checked after it, since either may have changed meanwhile.
    co_await engine::WaitSeconds{context().random().range(1.0f, 2.0f)};
    engine::GameObject* guy = badGuy2.get();
    if (over || !guy) co_return;
    Facing::TurnRound(guy->transform());
  }
}

void SmithJoe5::HelmetOff() {
  ButtonExtended* k = kask.get();
  if (!k) return;
  StorySound::Play(*this, helmetOffAudio);
  engine::Transform& t = k->transform();
  // Moved under the level first, so the man's walking, turning and falling no longer carry the
  // helmet along.
  t.setParent(&transform(), true);
  // Read after the change of parent, because an anchored position is relative to the parent.
  engine::Vec2 at = t.anchoredPosition();
  engine::tween::anchorPos(t, {at.x - 100, fallPos - 80}, 1).setEase(engine::tween::Ease::InQuad).setTarget(this);
  engine::tween::rotate(t, {0, 0, 180}, 1).setEase(engine::tween::Ease::InQuad).setTarget(this);
  // Set as soon as the helmet starts to fall, so a brick released during that second already
  // counts.
  isKaskDropped = true;
}

// The touch flags and isKaskDropped are registered as well, so their starting values can come from
// the scene.
void register_smith_joe5(engine::TypeRegistry& r) {
  r.type<SmithJoe5>("SmithJoe5")
      .base<LevelBase>()
      .field("helmetOffAudio", &SmithJoe5::helmetOffAudio)
      .field("guyFallAudio", &SmithJoe5::guyFallAudio)
      .field("tuglaHitAudio", &SmithJoe5::tuglaHitAudio)
      .field("brick1", &SmithJoe5::brick1)
      .field("badGuy1", &SmithJoe5::badGuy1)
      .field("badGuy1Face1", &SmithJoe5::badGuy1Face1)
      .field("badGuy1Face2", &SmithJoe5::badGuy1Face2)
      .field("isTOuching1", &SmithJoe5::isTOuching1)
      .field("fallPos", &SmithJoe5::fallPos)
      .field("brick2", &SmithJoe5::brick2)
      .field("badGuy2", &SmithJoe5::badGuy2)
      .field("badGuy2Face1", &SmithJoe5::badGuy2Face1)
      .field("badGuy2Face2", &SmithJoe5::badGuy2Face2)
      .field("isTOuching2", &SmithJoe5::isTOuching2)
      .field("brickTrig2", &SmithJoe5::brickTrig2)
      .field("badGuyTarget", &SmithJoe5::badGuyTarget)
      .field("face1", &SmithJoe5::face1)
      .field("face2", &SmithJoe5::face2)
      .field("kask", &SmithJoe5::kask)
      .field("isKaskDropped", &SmithJoe5::isKaskDropped);
}
