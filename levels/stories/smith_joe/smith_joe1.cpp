/*
 * Runs a scene in which a crab dragged into a hole drives a figure out of it. Start remembers
 * where the figure stands and listens at the hole, where a bush blocks the crab. CrabIn then
 * shrinks the crab into the hole and, after a pause, GuyOut sends the figure jumping from the hole
 * to the remembered spot, which wins the level. Each stage starts from the completion of the one
 * before.
 */
#include "levels/stories/smith_joe/smith_joe1.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe1::Start() {
  // The figure's place in the scene is read before anything moves it and replaces whatever
  // guyTarget held; GuyOut needs it as the landing point.
  if (engine::GameObject* g = SceneRefs::Need(guy, *this, "guy")) guyTarget = g->transform().anchoredPosition();
  TriggerEmitter* hole = SceneRefs::Need(kovuk, *this, "kovuk");
  if (!hole) return;
  hole->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& c) {
        // The bush does not have to be there from the start: each enter and exit updates the flag,
        // and the crab's entry is judged by its value at that moment.
        if (StoryNames::Is(c, "bush")) isBushTouching = true;
        // Under the bush the hole cannot be reached: the crab has to come again.
        if (StoryNames::Is(c, "crab") && !isBushTouching) CrabIn(c.gameObject());
      },
      this);
  hole->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& c) {
        if (StoryNames::Is(c, "bush")) isBushTouching = false;
      },
      this);
}

void SmithJoe1::CrabIn(engine::GameObject& crab) {
  TriggerEmitter* hole = kovuk.get();
  if (!hole) return;
  // Its collider off, the crab cannot enter twice: the ending runs once.
  if (auto* collider = crab.getComponent<engine::Collider2D>()) collider->setEnabled(false);
  // Dragging goes off too, so that the finger does not pull against the tweens below.
  if (auto* drag = crab.getComponent<DraggableItem>()) drag->setEnabled(false);
  engine::Transform& t = crab.transform();
  engine::tween::move(t, hole->transform().position(), 1).setTarget(this);
  // Two turns of 0.5 s fill the same second as the move and the shrinking, so all three end
  // together.
  engine::tween::rotate(t, {0, 0, 360}, 0.5f, engine::tween::RotateMode::WorldAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .setLoops(2, engine::tween::LoopType::Restart)
      .setTarget(this);
  StorySound::Play(*this, crabInAudio);
  // The shrinking tween carries the story on: its completion plays the next sound and starts the
  // one-second wait before GuyOut.
  engine::tween::scale(t, 0.0f, 1).setTarget(this).onComplete([this] {
    StorySound::Play(*this, inAudio);
    ExtensionMethods::WaitAndDo(this, 1, [this] { GuyOut(); });
  });
}

void SmithJoe1::GuyOut() {
  engine::GameObject* g = guy.get();
  TriggerEmitter* hole = kovuk.get();
  if (!g || !hole) return;
  StorySound::Play(*this, outAudio);
  // Growth takes half the jump's time: with jumpDur 2 the figure is full size after 1 s, midway
  // through the jump.
  engine::tween::scale(g->transform(), 1.0f, jumpDur * 0.5f).setTarget(this);
  // The figure must be put at the hole before the jump is made, so that the jump starts there and
  // not from its old place.
  g->transform().setAnchoredPosition(hole->transform().anchoredPosition());
  engine::tween::anchorPosJump(g->transform(), guyTarget, jumpPower, jumpNUm, jumpDur)
      .setTarget(this)
      .onComplete([this] { Win(); });
}

// Scene data finds the fields by these strings, so a renamed member should keep its string, odd
// spelling included.
void register_smith_joe1(engine::TypeRegistry& r) {
  r.type<SmithJoe1>("SmithJoe1")
      .base<LevelBase>()
      .field("outAudio", &SmithJoe1::outAudio)
      .field("inAudio", &SmithJoe1::inAudio)
      .field("crabInAudio", &SmithJoe1::crabInAudio)
      .field("kovuk", &SmithJoe1::kovuk)
      .field("guy", &SmithJoe1::guy)
      .field("guyTarget", &SmithJoe1::guyTarget)
      .field("isBushTouching", &SmithJoe1::isBushTouching)
      .field("jumpPower", &SmithJoe1::jumpPower)
      .field("jumpNUm", &SmithJoe1::jumpNUm)
      .field("jumpDur", &SmithJoe1::jumpDur);
}
