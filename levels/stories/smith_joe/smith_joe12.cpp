/*
 * Leads the hat through three stages: turned until upside down, dragged to the water, then swapped
 * for a separate boat object that Joe jumps into. Each stage opens the next: Update switches
 * turning off and dragging on, HatIn hides the hat and starts the jump, and the jump's completion
 * calls Landed, which sends the boat off and wins when it has shrunk.
 */
#include "levels/stories/smith_joe/smith_joe12.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe12::Start() {
  RotateableItem* h = SceneRefs::Need(hat, *this, "hat");
  if (!h) return;
  if (auto* e = h->getComponent<TriggerEmitter>())
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { HatIn(other); }, this);
  else
    engine::logError("{}: the hat has no trigger emitter", name());
}

void SmithJoe12::Update() {
  RotateableItem* h = hat.get();
  // Upside down can be reached from either side, so both signs count, with 5 degrees of slack: 176
  // and -178 pass, 170 doesn't. The enabled check makes this happen once, since the component is
  // switched off just below.
  if (!h || !h->enabled() || !(h->angle < -175 || h->angle > 175)) return;
  // Upside down it stops turning and can be carried to the water.
  h->setEnabled(false);
  h->transform().setEulerAngles({0, 0, 180});
  AudioManager::PlaySnap();
  if (auto* drag = h->getComponent<DraggableItem>()) drag->Enable();
}

void SmithJoe12::HatIn(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "hatTrig")) return;
  RotateableItem* h = hat.get();
  engine::GameObject* boat = SceneRefs::Need(hatPlaced, *this, "hatPlaced");
  engine::GameObject* j = SceneRefs::Need(joe, *this, "joe");
  if (h) h->gameObject().setActive(false);
  AudioManager::PlaySnap();
  if (!boat || !j) return;
  boat->setActive(true);
  StorySound::Play(*this, jumpAudio);
  // The end point is the boat's anchored position, so Joe lands in it only if both are measured
  // from the same parent and anchors.
  engine::tween::anchorPosJump(j->transform(), boat->transform().anchoredPosition(), jumpPower, 1, jumpDur)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] { Landed(); });
}

void SmithJoe12::Landed() {
  engine::GameObject* boat = hatPlaced.get();
  engine::GameObject* j = joe.get();
  AudioManager::PlaySnap();
  StorySound::Play(*this, goAudio, 1.75f);
  engine::GameObject* before = SceneRefs::Need(face1, *this, "face1");
  engine::GameObject* after = SceneRefs::Need(face2, *this, "face2");
  if (before && after) ExtensionMethods::ReplaceWith(*before, *after);
  if (!boat || !j) return;
  // Joe goes under the seat before the boat's tweens start, so he travels and shrinks with it.
  if (engine::GameObject* seat = SceneRefs::Need(hat2, *this, "hat2")) j->transform().setParent(&seat->transform(), true);
  if (engine::GameObject* to = SceneRefs::Need(hatPlacedTarget, *this, "hatPlacedTarget"))
    engine::tween::anchorPos(boat->transform(), to->transform().anchoredPosition(), moveDur)
        .setEase(engine::tween::Ease::InQuad)
        .setDelay(0.75f);
  // The win hangs on this tween, not on the move: 0.75 s of delay and 3 s of shrinking put it 3.75
  // s after landing, whatever moveDur is.
  engine::tween::scale(boat->transform(), scaleTarget, 3)
      .setEase(engine::tween::Ease::InQuad)
      .setDelay(0.75f)
      .onComplete([this] { Win(nullptr, 0); });
}

void register_smith_joe12(engine::TypeRegistry& r) {
  r.type<SmithJoe12>("SmithJoe12")
      .base<LevelBase>()
      .field("goAudio", &SmithJoe12::goAudio)
      .field("jumpAudio", &SmithJoe12::jumpAudio)
      .field("hat", &SmithJoe12::hat)
      .field("hatPlaced", &SmithJoe12::hatPlaced)
      .field("joe", &SmithJoe12::joe)
      .field("hat2", &SmithJoe12::hat2)
      .field("hatPlacedTarget", &SmithJoe12::hatPlacedTarget)
      .field("scaleTarget", &SmithJoe12::scaleTarget)
      .field("moveDur", &SmithJoe12::moveDur)
      .field("jumpDur", &SmithJoe12::jumpDur)
      .field("jumpPower", &SmithJoe12::jumpPower)
      .field("face1", &SmithJoe12::face1)
      .field("face2", &SmithJoe12::face2);
}
