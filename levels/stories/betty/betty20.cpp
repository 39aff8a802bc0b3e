/*
 * Moves bodies round planets and passes a UFO from one planet to the next until it reaches earth.
 * Start ties the asteroids to their planets and leaves the UFO free, and LateUpdate then places
 * every body that has a planet. Touched allows captures only in the order planets[0], planets[1],
 * planets[2], while an asteroid ends the level. After the last capture Land shrinks the orbit that
 * LateUpdate keeps reading, which makes the spiral.
 */
#include "levels/stories/betty/betty20.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

void Betty20::Start() {
  if (planets.size() != kPlanets || asteroids.size() != kAsteroids) {
    engine::logError("{}: needs {} planets and {} asteroids, has {} and {}", name(), kPlanets, kAsteroids,
                     planets.size(), asteroids.size());
    return;
  }
  // LateUpdate and Touched do nothing without this flag, so they can rely on the sizes checked
  // above.
  ready_ = true;
  // These are pointers to elements of planets, so that list must not be resized or reordered from
  // here on.
  asteroids[0].planet = &planets[0];
  asteroids[1].planet = asteroids[2].planet = &planets[1];
  ufo().planet = nullptr;
  if (TriggerEmitter* te = SceneRefs::Need(ufoTE, *this, "ufoTE"))
    te->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
}

// After every other step, so that dragged planets carry their satellites.
void Betty20::LateUpdate() {
  if (!ready_) return;
  const float dt = context().time().deltaTime;
  for (Asteroid& a : asteroids) {
    engine::GameObject* body = a.rt.get();
    engine::GameObject* centre = a.planet ? a.planet->rt.get() : nullptr;
    // A body without a planet is skipped, which leaves the UFO where it is until its first
    // capture.
    if (!body || !centre) continue;
    // The angle is in radians and speed in radians per second: a speed of 2 over 0.5 seconds adds
    // 1 radian.
    a.angle += a.planet->speed * dt;
    // With a radius of 100, angle 0 gives (100, 0) and a quarter turn gives (0, 100).
    const engine::Vec2 offset{std::cos(a.angle) * a.planet->radius, std::sin(a.angle) * a.planet->radius};
    body->transform().setAnchoredPosition(centre->transform().anchoredPosition() + offset);
    body->transform().setLocalEulerAngles({0, 0, a.angle / kDegToRad});
  }
}

// Each capture also requires the planet before it, so touching planets out of order, or the
// current one again, has no effect.
void Betty20::Touched(engine::Collider2D& other) {
  if (over || !ready_) return;
  Asteroid& u = ufo();
  if (StoryNames::Has(other, "asteroid")) {
    StorySound::Play(*this, explodeAudio);
    over = true;
    if (engine::GameObject* boom = exp.get(); boom && u.rt) {
      boom->transform().setAnchoredPosition(u.rt->transform().anchoredPosition());
      boom->setActive(true);
    }
    if (TriggerEmitter* te = ufoTE.get()) te->gameObject().setActive(false);
    Res(1);
  } else if (StoryNames::Is(other, "planet1") && u.planet == nullptr) {
    Capture(planets[0]);
  } else if (StoryNames::Is(other, "planet2") && u.planet == &planets[0]) {
    Capture(planets[1]);
  } else if (StoryNames::Is(other, "earth") && u.planet == &planets[1]) {
    Capture(planets[2]);
    ExtensionMethods::WaitAndDo(this, kLandAfter, [this] { Land(); });
  }
}

// It goes on circling from the bearing it came in on.
void Betty20::Capture(const Planet& planet) {
  AudioManager::PlaySnap();
  Asteroid& u = ufo();
  // The pointer must lead to the element in planets and not to a copy, since Land changes the
  // radius there.
  u.planet = &planet;
  engine::GameObject* body = u.rt.get();
  engine::GameObject* centre = planet.rt.get();
  if (!body || !centre) return;
  // Only the direction is kept, not the distance: an offset of (0, 50) gives a quarter turn, and
  // the next LateUpdate sets the UFO at the planet's own radius on that bearing.
  const engine::Vec2 d = body->transform().anchoredPosition() - centre->transform().anchoredPosition();
  u.angle = std::atan2(d.y, d.x);  // the signed bearing, in radians
}

// Shrinks earth's orbit and the UFO itself over the same kSpiral seconds; the win follows the
// scaling. Start puts no asteroid round earth, so the changing radius moves none of those it
// placed.
void Betty20::Land() {
  StorySound::Play(*this, disappearAudio);
  Planet& earth = planets[2];
  engine::tween::to<float>([&earth] { return earth.radius; }, [&earth](const float& r) { earth.radius = r; },
                           kLandedRadius, kSpiral)
      .setTarget(this);
  if (engine::GameObject* body = ufo().rt.get())
    engine::tween::scale(body->transform(), 0, kSpiral).onComplete([this] { Win(nullptr, 1); });
}

// The planet pointer of an asteroid is not registered, because Start and Capture set it.
void register_betty20(engine::TypeRegistry& r) {
  r.structure<Betty20::Planet>("Betty20Planet")
      .field("radius", &Betty20::Planet::radius)
      .field("rt", &Betty20::Planet::rt)
      .field("speed", &Betty20::Planet::speed);
  r.structure<Betty20::Asteroid>("Betty20Asteroid")
      .field("angle", &Betty20::Asteroid::angle)
      .field("rt", &Betty20::Asteroid::rt);
  r.type<Betty20>("Betty20")
      .base<LevelBase>()
      .field("disappearAudio", &Betty20::disappearAudio)
      .field("explodeAudio", &Betty20::explodeAudio)
      .field("planets", &Betty20::planets)
      .field("asteroids", &Betty20::asteroids)
      .field("ufoTE", &Betty20::ufoTE)
      .field("exp", &Betty20::exp);
}
