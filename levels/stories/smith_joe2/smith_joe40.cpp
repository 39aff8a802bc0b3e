/*
 * Fires bullets from a coroutine at two targets by turns and lets trigger callbacks settle what
 * each bullet does. Start hooks the callbacks to the heroes and bulbs and starts Shooting, which
 * calls Shoot at a fixed pause. A bullet reaching a hero ends the level through HeroHit; one
 * reaching a bulb goes to BulbHit, which tests the whole row and may call Closing. Both endings
 * set the shared over flag, which stops the shooting and makes later hits do nothing.
 */
#include "levels/stories/smith_joe2/smith_joe40.h"

#include <cmath>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe40::Start() {
  StorySound::Play(*this, electricAudio);
  context().scheduler().start(this, Shooting());
  for (engine::GameObject* hero : {SceneRefs::Need(smith, *this, "smith"), SceneRefs::Need(joe, *this, "joe")})
    if (hero)
      if (auto* emitter = hero->getComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.addListener([this, hero](engine::Collider2D& c) { HeroHit(*hero, c); }, this);
  for (engine::Image* bulb : SceneRefs::NeedAll(bulbs, *this, "bulbs"))
    if (bulb)
      if (auto* emitter = bulb->getComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.addListener([this, bulb](engine::Collider2D& c) { BulbHit(*bulb, c); }, this);
}

engine::GameObject* SmithJoe40::Target() const { return isSmithTargeted ? smith.get() : joe.get(); }

void SmithJoe40::Update() {
  // Eddie faces whoever he aims at, also after the end.
  engine::GameObject* e = eddie.get();
  engine::GameObject* t = Target();
  if (!e || !t) return;
  const float s = 0.43371f;
  // The sign of x mirrors him: a target to the right gives 0.43371, one to the left or straight
  // above gives -0.43371. The whole scale is rewritten each frame, so a size set elsewhere does
  // not last.
  e->transform().setLocalScale({t->transform().position().x > e->transform().position().x ? s : -s, s, 1});
}

// The wait comes before the first shot, so with shootRate 2 the shots fall at about 2, 4 and 6
// seconds. shootRate is a pause, so a larger value shoots more slowly. over is tested again after
// each wait, so an ending reached meanwhile holds back the next shot.
engine::Routine SmithJoe40::Shooting() {
  if (over) co_return;
  co_await engine::WaitSeconds{shootRate};
  while (!over) {
    Shoot();
    if (over) co_return;
    co_await engine::WaitSeconds{shootRate};
  }
}

void SmithJoe40::Shoot() {
  StorySound::Play(*this, bulletAudio);
  engine::GameObject* original = SceneRefs::Need(bulletPrefab, *this, "bulletPrefab");
  engine::GameObject* from = SceneRefs::Need(bulletPos, *this, "bulletPos");
  engine::GameObject* target = Target();
  auto* scenes = context().system<engine::SceneManager>();
  if (original && from && target && scenes) {
    engine::GameObject& b = scenes->instantiate(*original, &gameObject(), from->transform().position());
    b.setActive(true);
    const engine::Vec3 a = from->transform().position(), z = target->transform().position();
    const engine::Vec2 d = engine::Vec2{z.x - a.x, z.y - a.y}.normalized();
    // The move is relative and 3000 units long, so the bullet flies on past the point aimed at and
    // does not follow a moving target. Being speed based, bulletSpeed is units per second: at 100
    // the flight lasts 30 seconds. The bullet's address is the tween id that HeroHit and BulbHit
    // use to kill it.
    engine::tween::anchorPos(b.transform(), d * 3000, bulletSpeed)
        .setRelative()
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(&b);
    b.transform().setEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
  }
  // The turn passes even when a missing reference kept the bullet from being made.
  isSmithTargeted = !isSmithTargeted;
}

void SmithJoe40::HeroHit(engine::GameObject& hero, engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "bullet")) return;
  // Set before anything else so that a second bullet cannot lose the level again.
  over = true;
  engine::GameObject& bullet = other.gameObject();
  // Read now because the bullet is destroyed before the fall direction is chosen.
  const float bulletX = bullet.transform().position().x;
  engine::tween::TweenSystem::of(context()).kill(&bullet);
  context().destroy(bullet);
  engine::Transform& t = hero.transform();
  engine::tween::singleJump(t, t.anchoredPosition() + engine::Vec2{0, -50}, 50, 0.5f);
  t.setParent(&transform(), true);
  // The hero topples away from the shot: a bullet on his left turns him by -90 degrees, otherwise
  // by 90.
  engine::tween::rotate(t, {0, 0, bulletX < t.position().x ? -90.0f : 90.0f}, 0.5f);
  Res(1.5f);
  StorySound::Play(*this, dieAudio);
}

void SmithJoe40::BulbHit(engine::Image& bulb, engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "bullet")) return;
  engine::GameObject& bullet = other.gameObject();
  engine::tween::TweenSystem::of(context()).kill(&bullet);
  context().destroy(bullet);
  // The looks go round 0, 1, 2; any other look stays.
  if (bulbSprites.size() < 3) return;
  // Look 2 wraps to 0 through (2 + 1) % 3. The break matters: without it a bulb moved from 0 to 1
  // would match again at i = 1 and then at i = 2, ending back at 0.
  for (int i = 0; i < 3; ++i)
    if (bulb.sprite() == bulbSprites[i].name) {
      bulb.setSprite(bulbSprites[(i + 1) % 3].name);
      break;
    }
  // Bulbs 0 to 3 must show looks 1, 2, 1 and 0 in the order of the bulbs list; bulbs after the
  // fourth are not tested.
  const int pattern[] = {1, 2, 1, 0};
  if (bulbs.size() < 4) return;
  for (int i = 0; i < 4; ++i) {
    engine::Image* b = bulbs[i].get();
    if (!b || b->sprite() != bulbSprites[pattern[i]].name) return;
  }
  Closing();
}

void SmithJoe40::Closing() {
  over = true;
  for (const auto& s : stuffToDisable)
    if (engine::GameObject* g = s.get()) g->setActive(false);
  const int last = static_cast<int>(exps.size()) - 1;
  // The exps appear a quarter second apart, and the last step also shrinks the portal, whose end
  // wins. With four entries that is 0.75 + 0.4 + 1 = 2.15 seconds. The win hangs on this chain, so
  // exps needs at least one entry and portal must be set.
  for (int i = 0; i <= last; ++i)
    ExtensionMethods::WaitAndDo(this, 0.25f * static_cast<float>(i), [this, i, last] {
      if (i == last) {
        StorySound::Play(*this, disappearAudio);
        if (engine::GameObject* p = portal.get())
          engine::tween::scale(p->transform(), 0, 1).setDelay(0.4f).onComplete([this] { Win(); });
      }
      if (engine::GameObject* e = exps[i].get()) e->setActive(true);
    });
}

// isSmithTargeted is among the fields, so a scene can choose who is shot at first.
void register_smith_joe40(engine::TypeRegistry& r) {
  r.type<SmithJoe40>("SmithJoe40")
      .base<LevelBase>()
      .field("disappearAudio", &SmithJoe40::disappearAudio)
      .field("dieAudio", &SmithJoe40::dieAudio)
      .field("bulletAudio", &SmithJoe40::bulletAudio)
      .field("electricAudio", &SmithJoe40::electricAudio)
      .field("bulbs", &SmithJoe40::bulbs)
      .field("bulbSprites", &SmithJoe40::bulbSprites)
      .field("bulletPos", &SmithJoe40::bulletPos)
      .field("bulletPrefab", &SmithJoe40::bulletPrefab)
      .field("smith", &SmithJoe40::smith)
      .field("joe", &SmithJoe40::joe)
      .field("shootRate", &SmithJoe40::shootRate)
      .field("bulletSpeed", &SmithJoe40::bulletSpeed)
      .field("isSmithTargeted", &SmithJoe40::isSmithTargeted)
      .field("eddie", &SmithJoe40::eddie)
      .field("stuffToDisable", &SmithJoe40::stuffToDisable)
      .field("exps", &SmithJoe40::exps)
      .field("portal", &SmithJoe40::portal);
}
