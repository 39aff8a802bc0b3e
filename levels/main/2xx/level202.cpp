/*
 * Checks the press order with a single counter and judges the launch by how the phone is held.
 * Update keeps isLeft in step with the orientation and turns the labels to suit; Pressed advances
 * count or resets it, and the fifth right press calls Launch. Launch starts the flight and, after
 * a delay, either wins or shows the failure and goes back through Res. Res relies on the position
 * and flame scale that Start saved.
 */
#include "levels/main/2xx/level202.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level202::Start() {
  // Saved before any launch can move the rocket; Res puts it back here.
  if (engine::GameObject* r = SceneRefs::Need(rocket, *this, "rocket")) startPos = r->transform().anchoredPosition();
  if (engine::GameObject* flame = Flame()) flameScale_ = flame->transform().localScale();
  std::vector<ButtonExtended*> buttons = SceneRefs::NeedAll(btns, *this, "btns");
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ButtonExtended* b = buttons[i];
    if (b) b->onPress().addListener([this, i, b] { Pressed(i, *b); }, this);
  }
}

void Level202::Update() {
  bool left = GameManager::orientation() == LevelMechanisms::kLandscapeLeft;
  // Acts on a change alone, so the blink sound plays once per turn into landscape left and not on
  // each frame.
  if (left && !isLeft) {
    isLeft = true;
    PlayLevelClip(*this, blinkSound);
    TurnLabels(-90);
  } else if (!left && isLeft) {
    isLeft = false;
    TurnLabels(0);
  }
}

void Level202::TurnLabels(float degrees) {
  for (ButtonExtended* b : SceneRefs::NeedAll(btns, *this, "btns"))
    if (b && b->gameObject().childCount() > 0) b->gameObject().child(0)->transform().setLocalEulerAngles({0, 0, degrees});
}

engine::GameObject* Level202::Flame() const {
  engine::GameObject* r = rocket.get();
  return r && r->childCount() > 0 ? r->child(0) : nullptr;
}

void Level202::Pressed(std::size_t i, ButtonExtended& button) {
  // count is also the index of the button due next: after two right presses it is 2, so btns[2] is
  // accepted and any other press starts the order over.
  if (static_cast<int>(i) != count) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), button.gameObject(), gameObject());
    Res();
    return;
  }
  PlayButtonClick();
  ++count;
  // Hidden buttons can't be pressed twice; Res shows them again.
  button.gameObject().setActive(false);
  if (count == kButtons) Launch();
}

void Level202::Launch() {
  PlayLevelClip(*this, rocketSound);
  engine::GameObject* r = rocket.get();
  if (r) {
    // The second number is a speed here: from x 0 the rocket covers about 700 units in the 2
    // seconds before the outcome.
    engine::tween::anchorPosX(r->transform(), kFlyToX, kFlySpeed).setSpeedBased().setId(r);
    if (engine::GameObject* flame = Flame()) {
      flame->setActive(true);
      // The flame's endless pulse carries the rocket's id, so the one kill in Res ends both
      // tweens.
      engine::tween::scale(flame->transform(), 1.2f, 0.25f).setLoops(-1, engine::tween::LoopType::Yoyo).setId(r);
    }
  }
  // The phone's hold at the fifth press decides, whatever it does later.
  bool upwards = isLeft;
  ExtensionMethods::WaitAndDo(this, kOutcomeDelay, [this, upwards] {
    if (upwards) {
      LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
      return;
    }
    LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
  });
}

void Level202::Res() {
  if (engine::GameObject* r = rocket.get()) {
    // Killed before the position is restored, since a running flight would move the rocket off
    // again.
    engine::tween::TweenSystem::of(context()).kill(r);
    r->transform().setAnchoredPosition(startPos);
  }
  if (engine::GameObject* flame = Flame()) {
    flame->setActive(false);
    // The pulse can be cut at any size, so the saved scale is put back or the next launch would
    // start from a wrong one.
    flame->transform().setLocalScale(flameScale_);
  }
  for (ButtonExtended* b : SceneRefs::NeedAll(btns, *this, "btns"))
    if (b) b->gameObject().setActive(true);
  count = 0;
}

void register_level202(engine::TypeRegistry& r) {
  r.type<Level202>("Level202")
      .field("rocketSound", &Level202::rocketSound)
      .field("blinkSound", &Level202::blinkSound)
      .field("btns", &Level202::btns)
      .field("rocket", &Level202::rocket)
      .field("count", &Level202::count)
      .field("startPos", &Level202::startPos)
      .field("isLeft", &Level202::isLeft)
      .method("Res", &Level202::Res);
}
