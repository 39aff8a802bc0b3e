/*
 * Drops one apple per accepted shake and decides the level after the last one. OnShake uses count
 * as the index of the next apple, and Caught raises countInBasket when an apple's trigger is
 * entered. After kApples drops a delayed check compares the catches with kApples: it either wins
 * or shows the wrong effect and calls Res, which sets up a new round. The vectors apples and pos
 * are matched by index.
 */
#include "levels/main/1xx/level189.h"

#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level189::Start() {
  pos.clear();
  for (const auto& apple : apples) {
    TriggerEmitter* a = apple.get();
    // A missing apple still gets an entry, so that pos[i] goes on belonging to apples[i] in Res.
    pos.push_back(a ? a->transform().position().xy() : engine::Vec2{});
  }
  if (auto* detector = getComponent<ShakeDetector>())
    detector->onShake.addListener([this] { OnShake(); }, this);
  else
    engine::logError("{}: no ShakeDetector on {}", name(), gameObject().name());
  for (std::size_t i = 0; i < apples.size(); ++i)
    LevelDrops::OnEnter(apples[i], *this, "apples", [this, i](engine::Collider2D&) { Caught(i); });
}

void Level189::OnShake() {
  // Refuses shakes during the pause and after the last drop. If kApples were 3, counts 0 to 2
  // would pass and 3 would be refused until Res sets it back to 0.
  if (!canShake || count > kApples - 1) return;
  // Closed until the wait ends, so one long shake that is reported several times does not empty
  // the tree at once.
  canShake = false;
  ExtensionMethods::WaitAndDo(this, kShakePause, [this] { canShake = true; });
  const auto i = static_cast<std::size_t>(count);
  if (i < apples.size()) {
    if (TriggerEmitter* apple = SceneRefs::Need(apples[i], *this, "apples")) {
      engine::GameObject& g = apple->gameObject();
      // Speed-based, so apples hanging higher fall for longer at the same pace. The object is the
      // tween's id, by which Caught and Res stop the fall.
      engine::tween::anchorPosY(g.transform(), kFallTo, appleFallSpeed)
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear)
          .setId(&g);
      if (auto* source = g.getComponent<engine::AudioSource>()) source->play();
    }
  }
  // Counted even when the apple is missing, so the round still reaches its end, though such an
  // apple cannot be caught.
  ++count;
  if (count < kApples) return;
  // The last apple has only just begun to fall; the delay gives it time to reach the basket before
  // the catches are counted.
  ExtensionMethods::WaitAndDo(this, kDecideDelay, [this] {
    if (countInBasket > kApples - 1)
      LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    else
      LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
  });
}

void Level189::Caught(std::size_t i) {
  TriggerEmitter* apple = apples[i].get();
  if (!apple) return;
  engine::GameObject& g = apple->gameObject();
  // The fall is stopped before the object is hidden, so the tween does not go on moving an apple
  // that has been caught.
  engine::tween::TweenSystem::of(context()).kill(&g);
  g.setActive(false);
  // Basket pictures fill up in the order of catching, whichever apple it was: the first catch
  // shows entry 0. A catch beyond the last picture still counts.
  const auto slot = static_cast<std::size_t>(countInBasket);
  if (slot < applesInBasket.size())
    if (engine::GameObject* shown = applesInBasket[slot].get()) shown->setActive(true);
  ++countInBasket;
  if (auto* source = g.getComponent<engine::AudioSource>()) source->stop();
  PlayLevelClip(*this, catchSound);
}

void Level189::Res() {
  auto& tweens = engine::tween::TweenSystem::of(context());
  for (std::size_t i = 0; i < apples.size(); ++i) {
    if (TriggerEmitter* apple = apples[i].get()) {
      engine::GameObject& g = apple->gameObject();
      // A missed apple may still have a live tween, which would pull it down again after it is put
      // back.
      tweens.kill(&g);
      if (i < pos.size()) LevelDrops::PutAt(g.transform(), pos[i]);
      g.setActive(true);
    }
    if (i < applesInBasket.size())
      if (engine::GameObject* shown = applesInBasket[i].get()) shown->setActive(false);
  }
  // Reset together: count reopens OnShake and starts again from the first apple, and countInBasket
  // starts again from the first picture. The field canShake is left to its own timer.
  countInBasket = 0;
  count = 0;
}

void register_level189(engine::TypeRegistry& r) {
  r.type<Level189>("Level189")
      .field("catchSound", &Level189::catchSound)
      .field("appleFallSpeed", &Level189::appleFallSpeed)
      .field("apples", &Level189::apples)
      .field("applesInBasket", &Level189::applesInBasket)
      .field("pos", &Level189::pos)
      .field("countInBasket", &Level189::countInBasket)
      .field("count", &Level189::count)
      .field("canShake", &Level189::canShake)
      .method("OnShake", &Level189::OnShake)
      .method("Res", &Level189::Res);
}
