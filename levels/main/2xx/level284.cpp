/*
 * Runs rounds of meteors flying along one direction until enough of them have struck the
 * mountains. Start records where the meteors stand and hooks up their collisions and the swipe,
 * then calls Res, which begins the first round and later ones alike. Hit sorts the collisions:
 * mountains add to the count, the village ends the round and leads back to Res through the wrong
 * effect. The flights share one tween id, so a single call can stop them together.
 */
#include "levels/main/2xx/level284.h"

#include "core/components/explosion_fx.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/spawn.h"

namespace {
const char* const kFlightId = "meteor";
const char* const kMountains = "mountains";
const char* const kVillage = "village";
}  // namespace

void Level284::Start() {
  std::vector<TriggerEmitter*> rocks = SceneRefs::NeedAll(meteors, *this, "meteors");
  // Sized to match meteors, empty slots included, because Res reads both lists with the same
  // index.
  meteorPoses.assign(rocks.size(), {});
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    if (!rocks[i]) continue;
    // Read before Res sets the meteors moving, since this is the place a new round returns them
    // to.
    meteorPoses[i] = rocks[i]->transform().anchoredPosition();
    LevelDrops::OnEnter(meteors[i], *this, "meteors", [this, i](engine::Collider2D& other) { Hit(i, other); });
  }
  if (SwipeableItem* low = SceneRefs::Need(mountainsLow, *this, "mountainsLow"))
    low->onSwiped.addListener(
        [this] {
          SwipeableItem* l = mountainsLow.get();
          engine::GameObject* high = SceneRefs::Need(mountainsHigh, *this, "mountainsHigh");
          if (l && high) ExtensionMethods::ReplaceWith(l->gameObject(), *high);
        },
        this);
  // Comes last: Res needs the recorded positions and starts the flights at once.
  Res();
}

void Level284::Res() {
  over = false;
  count = 0;
  SwipeableItem* low = mountainsLow.get();
  if (low) low->isEventSent = false;
  engine::GameObject* way = SceneRefs::Need(dir, *this, "dir");
  engine::Vec3 axis = way ? way->transform().right() : engine::Vec3{1, 0, 0};
  // An offset, not a destination: a dir object turned so that its x axis is (0, -1) gives (0,
  // -5000). Without dir the meteors fly to the right.
  engine::Vec2 flight{axis.x * kFlight, axis.y * kFlight};
  for (std::size_t i = 0; i < meteors.size(); ++i) {
    TriggerEmitter* m = meteors[i].get();
    if (!m) continue;
    // The position goes back before the relative tween is made, so that the flight is measured
    // from the start and not from where the last round ended.
    m->transform().setAnchoredPosition(meteorPoses[i]);
    m->gameObject().setActive(true);
    // Speed based, so meteorSpeed is a rate and not a duration: 5000 units at 150 per second take
    // about 33 s.
    engine::tween::anchorPos(m->transform(), flight, meteorSpeed)
        .setRelative()
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(kFlightId);
  }
  engine::GameObject* high = mountainsHigh.get();
  if (high && low) ExtensionMethods::ReplaceWith(*high, low->gameObject());
}

engine::GameObject* Level284::Explode(const engine::GameObject& meteor) {
  // The result can be null. Hit ignores it for the mountains but must test it for the village,
  // where the restart hangs on it.
  engine::GameObject* boom = LevelSpawn::At(*this, explosionFxPrefab, meteor.transform().position());
  PlayLevelClip(*this, ses);
  return boom;
}

void Level284::Hit(std::size_t meteor, engine::Collider2D& other) {
  TriggerEmitter* m = meteors[meteor].get();
  if (!m) return;
  bool mountains = LevelDrops::Named(other, kMountains);
  // Contact with anything else, such as another meteor, leaves this one flying and uncounted.
  if (!mountains && !LevelDrops::Named(other, kVillage)) return;
  m->gameObject().setActive(false);
  if (mountains) {
    Explode(m->gameObject());
    // Equality rather than "at least": a fifth hit makes the count 5 and does not schedule a
    // second win.
    if (++count == kToWin) {
      over = true;
      LevelEffects::WinAfter(*this, kWinDelay);
    }
    return;
  }
  // Stops the meteors still in the air as well as this one, so none can score while the explosion
  // and the wrong effect play.
  engine::tween::TweenSystem::of(context()).kill(kFlightId);
  engine::GameObject* boom = Explode(m->gameObject());
  auto* fx = boom ? boom->getComponent<ExplosionFX>() : nullptr;
  if (!fx) {
    // Without its explosion the level would wait for ever.
    engine::logError("{}: the explosion template has no ExplosionFX", name());
    LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
    return;
  }
  // The restart has two waits in a row: the end of the explosion, then the end of the wrong
  // effect, which calls Res.
  fx->OnExploded.addListener(
      [this] { LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); }); }, this);
}

void register_level284(engine::TypeRegistry& r) {
  r.type<Level284>("Level284")
      .field("ses", &Level284::ses)
      .field("mountainsLow", &Level284::mountainsLow)
      .field("mountainsHigh", &Level284::mountainsHigh)
      .field("meteorSpeed", &Level284::meteorSpeed)
      .field("meteors", &Level284::meteors)
      .field("explosionFxPrefab", &Level284::explosionFxPrefab)
      .field("dir", &Level284::dir);
}
