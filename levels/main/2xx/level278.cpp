/*
 * Waits for the phone to be turned, then in a single pass stops the horns, sends the cars off and
 * schedules the win. Until OrientationOnce returns true, Update does nothing else.
 */
#include "levels/main/2xx/level278.h"

#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level278::Update() {
  if (!LevelMechanisms::OrientationOnce(over, LevelMechanisms::kLandscapeRight)) return;
  if (auto* horns = getComponent<engine::AudioSource>()) horns->stop();
  PlayLevelClip(*this, ses);
  std::vector<engine::GameObject*> list = SceneRefs::NeedAll(cars, *this, "cars");
  for (std::size_t i = 0; i < list.size(); ++i)
    if (engine::GameObject* car = list[i])
      engine::tween::anchorPosX(car->transform(), kDriveToX, speed)
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear)
          .setDelay(static_cast<float>(i) * delay);
  // The win does not wait for the cars: at the default speed the first has covered about 900 units
  // after these 3 seconds, well short of kDriveToX.
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level278(engine::TypeRegistry& r) {
  r.type<Level278>("Level278")
      .field("ses", &Level278::ses)
      .field("cars", &Level278::cars)
      .field("speed", &Level278::speed)
      .field("delay", &Level278::delay)
      .field("over", &Level278::over);
}
