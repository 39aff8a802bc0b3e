/*
 * Runs two independent things: an endless blinking signal and the digging logic at one trigger.
 * NextSignal schedules itself again after every pause or blink and never looks at where the
 * detector is. The trigger handlers keep isRockMoved up to date, and a "Player" object that enters
 * while it is true reveals the hole and calls Success.
 */
#include "levels/main/2xx/level218.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level218::Start() {
  SceneRefs::Need(metalDetector, *this, "metalDetector");
  SceneRefs::Need(metalSign, *this, "metalSign");
  NextSignal();
  LevelDrops::OnEnter(holeCollider, *this, "holeCollider", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, "Enemy")) {
      // A rock put back on the spot blocks digging again until it leaves once more.
      isRockMoved = false;
    } else if (LevelDrops::Tagged(other, "Player") && isRockMoved && !dug_) {
      // Set on the first dig, so later entries do not repeat the win.
      dug_ = true;
      if (engine::GameObject* h = SceneRefs::Need(hole, *this, "hole")) h->setActive(true);
      Success();
    }
  });
  LevelDrops::OnExit(holeCollider, *this, "holeCollider", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, "Enemy")) isRockMoved = true;
  });
}

void Level218::NextSignal() {
  ExtensionMethods::WaitAndDo(this, context().random().range(kMinPause, kMaxPause), [this] {
    DraggableItem* detector = metalDetector.get();
    engine::GameObject* light = metalSign.get();
    // Whether the detector is held is checked only when the pause ends; otherwise a new pause is
    // drawn without a blink.
    if (!detector || !light || !detector->dragging) {
      NextSignal();
      return;
    }
    light->setActive(true);
    // The next pause begins after the blink: a pause of 1.2 seconds puts it at 1.7. The light goes
    // off even if the detector has been let go meanwhile.
    ExtensionMethods::WaitAndDo(this, kBlink, [this] {
      if (engine::GameObject* l = metalSign.get()) l->setActive(false);
      NextSignal();
    });
  });
}

void Level218::Success() {
  PlayLevelClip(*this, showelSound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level218(engine::TypeRegistry& r) {
  r.type<Level218>("Level218")
      .field("showelSound", &Level218::showelSound)
      .field("metalDetector", &Level218::metalDetector)
      .field("metalSign", &Level218::metalSign)
      .field("holeCollider", &Level218::holeCollider)
      .field("hole", &Level218::hole)
      .method("Success", &Level218::Success);
}
