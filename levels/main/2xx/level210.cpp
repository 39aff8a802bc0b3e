/*
 * Loops the children's jumping until yele enters its slot, then plays a single slide and resumes
 * the jumping at the new places. Slide stops the jump tweens and the noise and builds one sequence
 * that moves the children together. When the sequence completes, Arrived turns the noise back on,
 * asks for the win and calls Jump again.
 */
#include "levels/main/2xx/level210.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
constexpr const char* kJumpId = "jump";
}

void Level210::Start() {
  Jump();
  LevelDrops::OnEnter(yele, *this, "yele", [this](engine::Collider2D& slot) { Slide(slot); });
}

void Level210::Jump() {
  engine::Random& random = context().random();
  for (engine::GameObject* kid : SceneRefs::NeedAll(kids, *this, "kids")) {
    if (!kid) continue;
    // A relative move with endless yoyo loops: each child rises 25 above where it stands now and
    // comes back. The random duration puts the children out of step, and the shared id lets Slide
    // stop them all with one call.
    engine::tween::anchorPosY(kid->transform(), kJumpHeight, random.range(kJumpMin, kJumpMax))
        .setRelative()
        .setEase(engine::tween::Ease::OutSine)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(kJumpId);
  }
}

void Level210::Slide(engine::Collider2D& slot) {
  TriggerEmitter* piece = yele.get();
  if (!piece) return;
  // Nothing else may start the slide again: the level passes once.
  piece->setEnabled(false);
  AudioManager::PlaySnap();
  // Dragging is switched off before the piece is put into the slot, so that it stays where PutAt
  // leaves it.
  if (DraggableItem* item = LevelDrops::ItemOf(*piece, *this)) item->setEnabled(false);
  LevelDrops::PutAt(piece->transform(), slot.gameObject().transform().position().xy());
  if (auto* noise = getComponent<engine::AudioSource>()) noise->stop();
  PlayLevelClip(*this, slideSoudn);
  // The jumps never end by themselves and would fight the slide over the same positions, so they
  // go before the moves are built. A child caught in mid-air starts its slide from that height.
  engine::tween::TweenSystem::of(context()).kill(kJumpId);

  auto& slide = engine::tween::sequence();
  std::vector<engine::GameObject*> to = SceneRefs::NeedAll(kidsTargetPos, *this, "kidsTargetPos");
  std::vector<engine::GameObject*> children = SceneRefs::NeedAll(kids, *this, "kids");
  for (std::size_t i = 0; i < children.size() && i < to.size(); ++i) {
    // Children and targets are paired by index, so a gap in either list leaves out that one child
    // without shifting the others.
    if (!children[i] || !to[i]) continue;
    engine::Transform& t = children[i]->transform();
    engine::Vec3 end = to[i]->transform().position();
    // Inserting at time 0 makes the moves run side by side, so the whole slide takes 1.5 seconds
    // however many children there are.
    slide.insert(0, engine::tween::move(t, {end.x, end.y, t.position().z}, kSlideSeconds));
  }
  // The callback goes through a handle, so it does nothing if the level is gone by the time the
  // slide ends.
  engine::Handle<Level210> self(this);
  slide.setTarget(this).onComplete([self] {
    if (Level210* level = self.get()) level->Arrived();
  });

  // The faces change as the slide begins, not on arrival.
  if (engine::Image* mom = SceneRefs::Need(momface, *this, "momface")) mom->setSprite(momHappy.name);
  if (engine::Image* dad = SceneRefs::Need(dadFqace, *this, "dadFqace")) dad->setSprite(dadSad.name);
  if (engine::GameObject* nap = SceneRefs::Need(sleep, *this, "sleep")) nap->setActive(false);
}

void Level210::Arrived() {
  if (auto* noise = getComponent<engine::AudioSource>()) noise->play();
  LevelEffects::WinAfter(*this, kWinAfter);
  // The children now stand at their targets, and because the jump is relative it works from there
  // unchanged.
  Jump();
}

void register_level210(engine::TypeRegistry& r) {
  r.type<Level210>("Level210")
      .field("slideSoudn", &Level210::slideSoudn)
      .field("yele", &Level210::yele)
      .field("momface", &Level210::momface)
      .field("momHappy", &Level210::momHappy)
      .field("dadFqace", &Level210::dadFqace)
      .field("dadSad", &Level210::dadSad)
      .field("kids", &Level210::kids)
      .field("kidsTargetPos", &Level210::kidsTargetPos)
      .field("sleep", &Level210::sleep);
}
