/*
 * Watches a button's anchored x each frame: far enough left wins, too far right replaces the
 * button with a copy at the starting place. Start saves that place, and Update works until
 * gameOver is set.
 */
#include "levels/main/level10.h"

#include "core/components/draggable_item.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/scene_manager.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/scene_refs.h"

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
  if (x < winX) {
    gameOver = true;
    LevelEffects::Win(correctPrefab, gameObject(), gameObject());
  } else if (x > replaceX) {
    PlayLevelClip(*this, slideSound);
    auto* scenes = context().system<engine::SceneManager>();
    if (!scenes) return;
    engine::GameObject& copy = scenes->instantiate(*button, &gameObject(), engine::Vec3{startPos.x, startPos.y, 0});
    // The original goes only after it has been copied, since instantiate reads from it.
    context().destroy(*button);
    if (auto* drag = copy.getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
    // Update watches only the object behind this handle, so it must point at the copy from now on.
    ok = engine::Handle<engine::GameObject>(&copy);
  }
}
