/*
 * Each frame Update reads the button's anchored x and either ends the level on the left or swaps
 * the button for a copy on the right. The copy appears where Start found the original, and ok then
 * follows the copy.
 */
#include "levels/main/0xx/level10.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level10::Start() {
  if (auto* button = SceneRefs::Need(ok, *this, "ok")) {
    engine::Vec3 p = button->transform().position();
    startPos = {p.x, p.y};
  }
}

void Level10::Update() {
  engine::GameObject* button = ok.get();
  if (gameOver || !button) return;
  float x = button->transform().anchoredPosition().x;
  // With the defaults, x = -451 wins and x = 311 replaces; -450 and 310 themselves do neither.
  if (x < winX) {
    gameOver = true;
    LevelEffects::Win(correctPrefab, gameObject(), gameObject());
  } else if (x > replaceX) {
    PlayLevelClip(*this, slideSound);
    auto* scenes = context().system<engine::SceneManager>();
    if (!scenes) return;
    engine::GameObject& copy = scenes->instantiate(*button, &gameObject(), engine::Vec3{startPos.x, startPos.y, 0});
    // Destroyed after the copy is made, since the button is the source of that copy.
    context().destroy(*button);
    if (auto* drag = copy.getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
    // Without this ok would still refer to the destroyed button, and Update would not watch the
    // copy.
    ok = engine::Handle<engine::GameObject>(&copy);
  }
}

void register_level10(engine::TypeRegistry& r) {
  r.type<Level10>("Level10")
      .field("slideSound", &Level10::slideSound)
      .field("ok", &Level10::ok)
      .field("correctPrefab", &Level10::correctPrefab)
      .field("gameOver", &Level10::gameOver)
      .field("startPos", &Level10::startPos)
      .field("winX", &Level10::winX)
      .field("replaceX", &Level10::replaceX);
  r.type<Level10_Ok>("Level10_Ok");
}
