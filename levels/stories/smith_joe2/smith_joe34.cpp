/*
 * Walks the enemies at the agent by tween and settles the level by the first arrival or by the
 * button. The walks carry this component as their id, so one kill(this) stops them together. A tap
 * sends a bullet, and the effect of the shot comes from the callback at the end of its flight. The
 * hole's trigger keeps isBossOn current; Pressed reads it once to choose between the boss's fall
 * and a loss. The shared over flag keeps a later arrival or press from deciding again.
 */
#include "levels/stories/smith_joe2/smith_joe34.h"

#include <utility>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe34::Start() {
  StorySound::Play(*this, laughAudio);
  TriggerEmitter* a = SceneRefs::Need(agent, *this, "agent");
  // The goal is an anchored position, so the enemies have to share the agent's parent and anchors
  // for their walks to end on it.
  const engine::Vec2 goal = a ? a->transform().anchoredPosition() : engine::Vec2{};
  // Sized like enemies so that walks_[i] belongs to enemies[i]; an empty slot keeps a default
  // entry.
  walks_.assign(enemies.size(), {});
  for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
    ButtonExtended* e = enemies[i].get();
    if (!e) continue;
    // Speed-based, so enemySpeed is units per second and not a duration: at 100, an enemy 500
    // units away walks for 5 seconds.
    walks_[i] = engine::tween::anchorPos(e->transform(), goal, enemySpeed)
                    .setSpeedBased()
                    .setEase(engine::tween::Ease::Linear)
                    .setId(this);
    // An enemy hears one tap, while the boss's listener stays and he can be hit again and again.
    if (i < kEnemies)
      ExtensionMethods::AddListenerOnce(e->onPress(), [this, i] { ShootEnemy(i); });
    else
      e->onPress().addListener([this, i] { ShootBoss(i); }, this);
  }
  if (a)
    a->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (over || !(StoryNames::Has(c, "enemy") || StoryNames::Is(c, "boss"))) return;
          over = true;
          engine::tween::TweenSystem::of(context()).kill(this);
          Res(0);
        },
        this);
  if (TriggerEmitter* h = SceneRefs::Need(hole, *this, "hole")) {
    h->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "boss")) isBossOn = true;
        },
        this);
    h->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "boss")) isBossOn = false;
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn"))
    ExtensionMethods::AddListenerOnce(b->onPress(), [this] { Pressed(); });
}

// Aims at where the target stood when the shot was fired; hit runs when the flight ends, with no
// collision test. In those 0.25 seconds a walker at speed 100 moves on 25 units. Without the
// prefab, the start point or the scene manager it returns null and hit does not run.
engine::GameObject* SmithJoe34::Bullet(engine::Vec2 to, std::function<void()> hit) {
  engine::GameObject* original = SceneRefs::Need(bulletPrefab, *this, "bulletPrefab");
  engine::GameObject* from = SceneRefs::Need(bulletPOs, *this, "bulletPOs");
  auto* scenes = context().system<engine::SceneManager>();
  if (!original || !from || !scenes) return nullptr;
  StorySound::Play(*this, bulletAudio);
  engine::GameObject& b = scenes->instantiate(*original, &gameObject());
  b.setActive(true);
  b.transform().setAnchoredPosition(from->transform().anchoredPosition());
  engine::tween::anchorPos(b.transform(), to, 0.25f)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, &b, hit = std::move(hit)] {
        context().destroy(b);
        hit();
      });
  return &b;
}

void SmithJoe34::ShootEnemy(int i) {
  ButtonExtended* e = enemies[i].get();
  if (!e) return;
  // The bullet needs time to land, so the callback asks a handle whether the enemy still exists
  // instead of keeping the pointer.
  engine::Handle<ButtonExtended> target(e);
  Bullet(e->transform().anchoredPosition(), [this, i, target] {
    ButtonExtended* enemy = target.get();
    if (!enemy) return;
    // The walk and the jump both drive the anchored position, so the walk has to end first.
    walks_[i].kill();
    StorySound::Play(*this, dieAyudio);
    engine::Transform& t = enemy->transform();
    engine::tween::singleJump(t, t.anchoredPosition() + engine::Vec2{0, -100}, 100, 0.5f);
    engine::tween::rotate(t, {0, 0, -90}, 0.5f);
    context().destroy(enemy->gameObject(), 3);
  });
}

void SmithJoe34::ShootBoss(int i) {
  ButtonExtended* boss = enemies[i].get();
  if (!boss) return;
  Bullet(boss->transform().anchoredPosition(), [this] {
    if (engine::GameObject* picture = boss2.get())
      engine::tween::shakeAnchorPos(picture->transform(), 0.1f, 15,
                                    {.vibrato = 10, .randomness = 90, .snapping = false, .fadeOut = true});
  });
}

void SmithJoe34::Pressed() {
  if (over) return;
  StorySound::Play(*this, lidOpenAudio);
  // Set before the half-second wait, so that an enemy touching the agent meanwhile cannot turn the
  // boss's fall into a loss.
  over = true;
  engine::tween::TweenSystem::of(context()).kill(this);
  if (isBossOn)
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { BossFalls(); });
  else
    Res(0);
  if (engine::GameObject* l = lid.get()) engine::tween::anchorPosX(l->transform(), 200, 0.5f).setRelative();
}

void SmithJoe34::BossFalls() {
  StorySound::Play(*this, bossDieAudio);
  ButtonExtended* boss = enemies.size() > kEnemies ? enemies[kEnemies].get() : nullptr;
  TriggerEmitter* h = hole.get();
  if (boss && h) {
    engine::Transform& t = boss->transform();
    engine::tween::scale(t, 0, 1);
    engine::tween::rotate(t, {0, 0, 360}, 1, engine::tween::RotateMode::FastBeyond360).setEase(engine::tween::Ease::Linear);
    // World positions, unlike anchored ones, match even if the boss and the hole have different
    // parents.
    engine::tween::move(t, h->transform().position(), 1);
  }
  Win();
}

void register_smith_joe34(engine::TypeRegistry& r) {
  r.type<SmithJoe34>("SmithJoe34")
      .base<LevelBase>()
      .field("dieAyudio", &SmithJoe34::dieAyudio)
      .field("bossDieAudio", &SmithJoe34::bossDieAudio)
      .field("lidOpenAudio", &SmithJoe34::lidOpenAudio)
      .field("bulletAudio", &SmithJoe34::bulletAudio)
      .field("laughAudio", &SmithJoe34::laughAudio)
      .field("enemies", &SmithJoe34::enemies)
      .field("agent", &SmithJoe34::agent)
      .field("hole", &SmithJoe34::hole)
      .field("btn", &SmithJoe34::btn)
      .field("lid", &SmithJoe34::lid)
      .field("isBossOn", &SmithJoe34::isBossOn)
      .field("bulletPrefab", &SmithJoe34::bulletPrefab)
      .field("enemySpeed", &SmithJoe34::enemySpeed)
      .field("boss2", &SmithJoe34::boss2)
      .field("bulletPOs", &SmithJoe34::bulletPOs);
}
