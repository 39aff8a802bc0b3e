/*
 * Runs two cars in endless loops until the crossing piece comes close enough to its slot, then
 * stops the traffic and lets the man walk. Update watches the distance every frame and hands over
 * to Success, using the piece's enabled state as the mark that the level is already solved. Both
 * car tweens share one id, through which Success ends them.
 */
#include "levels/main/2xx/level238.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
constexpr const char* kTrafficId = "seq";

void Drive(const engine::Handle<engine::GameObject>& car, float toX, float seconds) {
  // A loop count of -1 repeats without end, and Restart sends the car back to its starting x each
  // time instead of driving it in reverse.
  if (engine::GameObject* c = car.get())
    engine::tween::moveX(c->transform(), toX, seconds).setLoops(-1, engine::tween::LoopType::Restart).setId(kTrafficId);
}

engine::Vec2 WorldOf(const engine::GameObject& g) { return g.transform().position().xy(); }
}  // namespace

void Level238::Start() {
  SceneRefs::Need(car1, *this, "car1");
  SceneRefs::Need(car2, *this, "car2");
  Drive(car1, kCar1To, kCar1Seconds);
  Drive(car2, kCar2To, kCar2Seconds);
  SceneRefs::Need(path, *this, "path");
  SceneRefs::Need(pathPos, *this, "pathPos");
}

void Level238::Update() {
  DraggableItem* piece = path.get();
  engine::GameObject* slot = pathPos.get();
  // The piece is disabled as soon as it snaps in, so this test also keeps Success from running
  // again on later frames.
  if (!piece || !slot || !piece->enabled()) return;
  // The limit itself counts as close: an offset of (18, 24) has length 30 and snaps.
  if ((WorldOf(piece->gameObject()) - WorldOf(*slot)).length() > kSnap) return;
  LevelDrops::PutAt(piece->transform(), WorldOf(*slot));
  piece->setEnabled(false);
  AudioManager::PlaySnap();
  if (auto* traffic = getComponent<engine::AudioSource>()) traffic->stop();
  Success();
}

void Level238::Success() {
  // The loops have to end before the cars are parked; a running moveX would pull them off their
  // stops on its next step.
  engine::tween::TweenSystem::of(context()).kill(kTrafficId);
  auto park = [this](const engine::Handle<engine::GameObject>& car, const engine::Handle<engine::GameObject>& at,
                     const char* field) {
    engine::GameObject* stop = SceneRefs::Need(at, *this, field);
    // A car with no stop stays where the killed tween left it.
    if (engine::GameObject* c = car.get(); c && stop) LevelDrops::PutAt(c->transform(), WorldOf(*stop));
  };
  park(car1, car1Pos, "car1Pos");
  park(car2, car2Pos, "car2Pos");
  engine::GameObject* walker = SceneRefs::Need(man, *this, "man");
  engine::GameObject* across = SceneRefs::Need(manNextPos, *this, "manNextPos");
  if (walker && across) {
    engine::Transform& t = walker->transform();
    engine::Vec3 to = across->transform().position();
    // Only x and y come from the target. The man keeps his own z, so the walk does not change his
    // depth.
    engine::tween::move(t, {to.x, to.y, t.position().z}, kWalkSeconds);
  }
  PlayLevelClipAfter(*this, ses, kSesAfter);
  // The walk takes 3 s, so the win at 3.5 s comes half a second after he arrives.
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level238(engine::TypeRegistry& r) {
  r.type<Level238>("Level238")
      .field("ses", &Level238::ses)
      .field("car1", &Level238::car1)
      .field("car2", &Level238::car2)
      .field("path", &Level238::path)
      .field("pathPos", &Level238::pathPos)
      .field("man", &Level238::man)
      .field("manNextPos", &Level238::manNextPos)
      .field("car1Pos", &Level238::car1Pos)
      .field("car2Pos", &Level238::car2Pos);
}
