/*
 * Watches the pointer for one leftward swipe and then slides the row of cats by the level's width,
 * which brings in the fourth cat. Start wires the cats and measures the width; Update tracks a
 * press from its start to its release. slidThisPress_ links the two, so the release that ends the
 * swipe isn't judged as a tap on a wrong cat.
 */
#include "levels/main/0xx/level44.h"

#include "core/level_base/scene_refs.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level44::Start() {
  cam = engine::Camera::main();
  auto wrongCat = [this](engine::Button& b) {
    if (slidThisPress_) return;
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject());
  };
  SceneRefs::OnClick(cat1, *this, "cat1", wrongCat);
  SceneRefs::OnClick(cat2, *this, "cat2", wrongCat);
  SceneRefs::OnClick(cat3, *this, "cat3", wrongCat);
  SceneRefs::OnClick(cat4, *this, "cat4", [this](engine::Button& b) {
    b.setInteractable(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), b.gameObject(), gameObject());
  });
  rt = &gameObject();
  // Measured at start, and threshold is fixed just below, so values a scene gives these two fields
  // are replaced.
  slideAmount = gameObject().transform().rect().width;
  threshold = 0.2f;
}

void Level44::Update() {
  const engine::Input& input = engine::Input::get();
  // Stands before the slided check on purpose: after the slide Update returns early, and a flag
  // left up would make the wrong cats ignore every later tap.
  if (input.getMouseButtonDown(0)) slidThisPress_ = false;
  if (slided) return;
  if (input.getMouseButtonDown(0)) startX = LevelMechanisms::PointerViewport(cam.get()).x;
  // A press that began before this component saw it has no startX and can't slide the row.
  if (startX && input.getMouseButton(0)) {
    float x = LevelMechanisms::PointerViewport(cam.get()).x;
    // With threshold 0.2, a press at viewport x 0.7 slides once the pointer is left of 0.5; a move
    // to the right does nothing.
    if (x < *startX - threshold) {
      PlayLevelClip(*this, swipeSound);
      slided = true;
      slidThisPress_ = true;
      if (auto* row = SceneRefs::Need(cats, *this, "cats"))
        engine::tween::anchorPos(row->transform(), {-slideAmount, 0}, 1).setRelative().setTarget(row);
    }
  }
  if (input.getMouseButtonUp(0)) startX.reset();
}

// cam, rt, startX and slidThisPress_ are left out, as Start and Update set them while the level
// runs.
void register_level44(engine::TypeRegistry& r) {
  r.type<Level44>("Level44")
      .field("swipeSound", &Level44::swipeSound)
      .field("cats", &Level44::cats)
      .field("cat1", &Level44::cat1)
      .field("cat2", &Level44::cat2)
      .field("cat3", &Level44::cat3)
      .field("cat4", &Level44::cat4)
      .field("slided", &Level44::slided)
      .field("slideAmount", &Level44::slideAmount)
      .field("threshold", &Level44::threshold);
}
