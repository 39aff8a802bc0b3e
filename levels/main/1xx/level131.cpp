/*
 * Lets one of two special matches complete the figure and sends the other matches home. Enter and
 * exit listeners keep the isTouching flags current during a drag, and Released1 or Released2 reads
 * them when it ends, choosing between Placed and SpringBack. Home positions are recorded in Start,
 * before any drag has moved a match.
 */
#include "levels/main/1xx/level131.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"

namespace {

// Its drag start stops a spring-back under way where it is.
void KillTweensOnPress(const engine::Component& owner, DraggableItem& item) {
  // The listener keeps the context and the tween key rather than the item, so it needs no lookup
  // when the drag starts. Without the kill, a glide still running would pull against the player's
  // finger.
  engine::Context& ctx = owner.context();
  engine::tween::TweenId key(item.gameObject());
  item.DragStartedEvent.addListener([&ctx, key] { engine::tween::TweenSystem::of(ctx).kill(key); }, &owner);
}

}  // namespace

void Level131::Start() {
  isTouching1 = isTouching2 = isTouching3 = false;
  if (TriggerEmitter* m = SceneRefs::Need(specialMatch, *this, "specialMatch")) {
    // Only x and y are kept, as the glide home takes a 2D point.
    specialMatchStartPos = m->transform().position().xy();
    if (DraggableItem* d = LevelDrops::ItemOf(*m, *this)) {
      KillTweensOnPress(*this, *d);
      d->DragEndedEvent.addListener([this] { Released1(); }, this);
    }
  }
  if (TriggerEmitter* m = SceneRefs::Need(specialMatch2, *this, "specialMatch2")) {
    specialMatch2StartPos = m->transform().position().xy();
    if (DraggableItem* d = LevelDrops::ItemOf(*m, *this)) {
      KillTweensOnPress(*this, *d);
      d->DragEndedEvent.addListener([this] { Released2(); }, this);
    }
  }
  // One match has two possible places, so each has its own flag and Released1 can tell which
  // placed object to show.
  LevelDrops::OnEnter(specialMatch, *this, "specialMatch", [this](engine::Collider2D& other) {
    if (LevelDrops::Named(other, "trigger1"))
      isTouching1 = true;
    else if (LevelDrops::Named(other, "trigger2"))
      isTouching2 = true;
  });
  LevelDrops::OnExit(specialMatch, *this, "specialMatch", [this](engine::Collider2D&) {
    isTouching1 = false;
    isTouching2 = false;
  });
  LevelDrops::OnEnter(specialMatch2, *this, "specialMatch2", [this](engine::Collider2D& other) {
    if (LevelDrops::Named(other, "trigger3")) isTouching3 = true;
  });
  LevelDrops::OnExit(specialMatch2, *this, "specialMatch2", [this](engine::Collider2D&) { isTouching3 = false; });

  startPoses.clear();
  for (std::size_t i = 0; i < matches.size(); ++i) {
    DraggableItem* m = matches[i].get();
    if (!m) {
      engine::logError("{}: match {} of matches is missing", name(), i);
      // An empty entry keeps startPoses[i] in line with matches[i] after a missing match.
      startPoses.push_back({});
      continue;
    }
    startPoses.push_back(LevelDrops::GlideBack(*this, *m, kBackSeconds, [this] { PlayLevelClip(*this, ses); }));
  }
}

void Level131::SpringBack(TriggerEmitter& match, engine::Vec2 home) {
  PlayLevelClip(*this, ses);
  // The sound starts at once, while the glide takes half a second.
  if (auto* d = match.getComponent<DraggableItem>()) LevelDrops::GlideTo(*d, home, kBackSeconds);
}

void Level131::Placed(TriggerEmitter& moved, const engine::Handle<TriggerEmitter>& other,
                      const engine::Handle<engine::GameObject>& place) {
  // The dragged match is replaced, not snapped: it disappears and the object already lying in the
  // right place is shown instead.
  moved.gameObject().setActive(false);
  // The other special match is not among the ordinary matches frozen by the loop below, so it is
  // disabled separately.
  if (TriggerEmitter* o = other.get())
    if (auto* d = o->getComponent<DraggableItem>()) d->setEnabled(false);
  if (engine::GameObject* p = place.get()) p->setActive(true);
  AudioManager::PlaySnap();
  // This freezing takes the place of an over flag: with the moved match hidden and the rest
  // disabled, no further move is offered while the win waits.
  for (const auto& h : matches)
    if (DraggableItem* m = h.get()) m->setEnabled(false);
  LevelDrops::WinAfter(*this, kWinDelay);
}

void Level131::Released1() {
  TriggerEmitter* m = specialMatch.get();
  if (!m) return;
  // The first place takes precedence if both flags are set.
  if (isTouching1)
    Placed(*m, specialMatch2, specialMachPlaced1);
  else if (isTouching2)
    Placed(*m, specialMatch2, specialMachPlaced2);
  else
    SpringBack(*m, specialMatchStartPos);
}

void Level131::Released2() {
  TriggerEmitter* m = specialMatch2.get();
  if (!m) return;
  if (isTouching3)
    Placed(*m, specialMatch, specialMachPlaced3);
  else
    SpringBack(*m, specialMatch2StartPos);
}

void register_level131(engine::TypeRegistry& r) {
  r.type<Level131>("Level131")
      .field("ses", &Level131::ses)
      .field("specialMatch", &Level131::specialMatch)
      .field("specialMatch2", &Level131::specialMatch2)
      .field("specialMachPlaced1", &Level131::specialMachPlaced1)
      .field("specialMachPlaced2", &Level131::specialMachPlaced2)
      .field("specialMachPlaced3", &Level131::specialMachPlaced3)
      .field("matches", &Level131::matches);
}
