/*
 * Turns a clock hand in steps of thirty degrees after the pointer and wins when it reaches twelve.
 * The button listeners from Start set pressing and run the ticking; while it is set, Update takes
 * the pointer offset from PointerFromCentre, turns it into an angle and lets Sector pick the mark.
 */
#include "levels/main/1xx/level180.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/camera.h"
#include "levels/main/shared/level_effects.h"

void Level180::Start() {
  cam = engine::Camera::main();
  engine::GameObject* hand = SceneRefs::Need(yelkovan, *this, "yelkovan");
  if (!hand) return;
  auto* button = hand->getComponent<ButtonExtended>();
  if (!button) {
    engine::logError("{}: the minute hand has no ButtonExtended", name());
    return;
  }
  button->onPress().addListener(
      [this] {
        pressing = true;
        if (auto* tick = ses.get()) tick->play();
      },
      this);
  button->onRelease().addListener(
      [this] {
        pressing = false;
        if (auto* tick = ses.get()) tick->stop();
      },
      this);
}

int Level180::Sector(float a) {
  // Thirty-degree sectors centred on the marks; a border belongs to the
  // mark further from twelve, so only the open range round twelve wins.
  if (a > -15 && a < 15) return 0;
  // Straight down is where the angle jumps between 180 and -180, so both ends map to mark 6.
  if (a >= 165 || a <= -165) return 6;
  // Counts marks away from twelve on either side, 1 to 5 here. At 90 degrees, (90 - 15) / 30 is
  // 2.5, floored to 2, plus 1 gives 3; being clockwise it becomes mark 12 - 3 = 9, which is three
  // o'clock.
  const int away = static_cast<int>(std::floor((std::fabs(a) - 15) / 30.0f)) + 1;
  return a > 0 ? 12 - away : away;
}

engine::Vec2 Level180::PointerFromCentre() const {
  engine::Vec2 p = engine::Input::get().mousePosition();
  // The level scenes have no camera: the canvas is in screen pixels then.
  if (engine::Camera* c = cam.get()) p = c->screenToWorldPoint({p.x, p.y, 0}).xy();
  // The hand turns about the clock's centre.
  if (engine::GameObject* hand = yelkovan.get()) p = p - hand->transform().position().xy();
  return p;
}

void Level180::Update() {
  engine::GameObject* hand = yelkovan.get();
  if (!pressing || over || !hand) return;
  const engine::Vec2 p = PointerFromCentre();
  // x comes before y on purpose: this measures from straight up and grows clockwise, as Sector
  // expects. An offset of (100, 0) gives 90.
  const float a = static_cast<float>(std::atan2(p.x, p.y) * (180.0 / 3.14159265358979323846));
  const int s = Sector(a);
  // Marks count counter-clockwise like positive z rotation, so mark 9 turns the hand by 270
  // degrees.
  hand->transform().setLocalEulerAngles({0, 0, s * 30.0f});
  if (s != 0) return;
  over = true;
  LevelEffects::WinAfter(*this, 1);
}

void register_level180(engine::TypeRegistry& r) {
  r.type<Level180>("Level180")
      .field("ses", &Level180::ses)
      .field("yelkovan", &Level180::yelkovan)
      .field("cam", &Level180::cam)
      .field("over", &Level180::over)
      .field("pressing", &Level180::pressing);
}
