/*
 * Turns one drop into a timed chain. The contact snaps the light to the roof and starts its pulse,
 * then the car carrying it moves; the end of that move starts the siren and sends the second car
 * away. The win timer runs beside this chain rather than at its end.
 */
#include "levels/main/1xx/level198.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level198::Start() {
  LevelDrops::OnEnter(cakar, *this, "cakar", [this](engine::Collider2D& other) {
    if (TriggerEmitter* light = cakar.get()) Placed(*light, other);
  });
}

void Level198::Placed(TriggerEmitter& light, engine::Collider2D& roof) {
  // The roof is the only collider the light can meet; once placed, its
  // dragging is off and no second contact can follow.
  DraggableItem* item = LevelDrops::ItemOf(light, *this);
  // The item's enabled flag doubles as the record that the light has been placed, so no separate
  // field is kept.
  if (!item || !item->enabled()) return;
  item->setEnabled(false);
  if (auto* img = light.getComponent<engine::Image>()) img->setSprite(cakarImg2.name);
  const engine::Vec3 p = roof.transform().position();
  LevelDrops::PutAt(light.transform(), {p.x, p.y});
  PlayLevelClip(*this, snapSound);
  // Minus one loops means the pulse swings between the starting scale and 1.8 without end.
  engine::tween::scale(light.transform(), kPulseScale, kPulseSeconds)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setTarget(&light.gameObject());
  if (engine::GameObject* mover = SceneRefs::Need(car, *this, "car")) {
    // The light rides on the roof instead of staying behind in the air.
    light.gameObject().setParent(mover, true);
    // The move is relative: a car at anchored y 100 ends at -150 after one second.
    engine::tween::anchorPosY(mover->transform(), -kCarDown, kCarSeconds)
        .setRelative()
        .setTarget(mover)
        .onComplete([this] {
          if (auto* siren = getComponent<engine::AudioSource>()) siren->play();
          if (engine::GameObject* other = SceneRefs::Need(car2, *this, "car2"))
            engine::tween::anchorPosX(other->transform(), kCar2EndX, kCar2Speed).setSpeedBased().setTarget(other);
        });
  }
  // Counted from the snap, the 3 seconds leave the second car about 2 seconds of driving, or some
  // 800 units, before the win.
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level198(engine::TypeRegistry& r) {
  r.type<Level198>("Level198")
      .field("snapSound", &Level198::snapSound)
      .field("cakar", &Level198::cakar)
      .field("cakarImg2", &Level198::cakarImg2)
      .field("car", &Level198::car)
      .field("car2", &Level198::car2);
}
