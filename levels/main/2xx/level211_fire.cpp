/*
 * Tracks for up to four people whether each is shaking, by their distance to the object this
 * component sits on, and wins once all flags have been clear for timerMax seconds without a break.
 * Start sets the flags and the matching animations; Update changes both together, so they stay in
 * step.
 */
#include "levels/main/2xx/level211_fire.h"

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level211_fire::Start() {
  rt = &gameObject();
  guysShaking = {false, true, true, true};
  if (guys.size() != guysShaking.size())
    engine::logError("{}: guys needs exactly {} people, the scene gives {}", name(), guysShaking.size(), guys.size());
  for (std::size_t i = 0; i < guysShaking.size(); ++i) Play(i, guysShaking[i] ? "shake" : "idle");
}

void Level211_fire::Play(std::size_t guy, const char* state) {
  // The flags are always four while the scene's list may be shorter, so an index past its end is
  // ignored.
  if (guy >= guys.size()) return;
  if (engine::GameObject* g = guys[guy].get())
    if (auto* animator = g->getComponent<engine::Animator>()) animator->play(state);
}

void Level211_fire::Update() {
  engine::GameObject* fire = rt.get();
  if (over || !fire) return;
  // Anchored positions are compared directly, which gives a true distance only while the fire and
  // the people share the same parent and anchors.
  engine::Vec2 at = fire->transform().anchoredPosition();
  for (std::size_t i = 0; i < guysShaking.size() && i < guys.size(); ++i) {
    engine::GameObject* g = guys[i].get();
    if (!g) continue;
    bool near = engine::Vec2::distance(at, g->transform().anchoredPosition()) <= radius;
    // Skips a person whose flag already agrees, so the animation isn't restarted every frame. Near
    // and still shaking gives true == false, so the code goes on and plays "idle".
    if (near == !guysShaking[i]) continue;
    guysShaking[i] = !near;
    Play(i, near ? "idle" : "shake");
  }
  bool anyShaking = false;
  for (bool shaking : guysShaking) anyShaking = anyShaking || shaking;
  // One shaking person sets the count back to 0. With frames of 0.5 seconds and nobody shaking,
  // the fourth frame reaches 2 and wins.
  timer = anyShaking ? 0 : timer + context().time().deltaTime;
  if (timer < timerMax) return;
  over = true;
  // A plain switch-off: the finger may still hold the fire.
  if (auto* drag = getComponent<DraggableItem>()) drag->setEnabled(false);
  if (engine::GameObject* parent = fire->parent())
    LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
}

void register_level211_fire(engine::TypeRegistry& r) {
  r.type<Level211_fire>("Level211_fire")
      .field("canvas", &Level211_fire::canvas)
      .field("radius", &Level211_fire::radius)
      .field("guys", &Level211_fire::guys);
}
