/*
 * Runs a countdown to a sneeze, during which the player may turn the arm past kLockAbove to lock
 * it in place. The sneeze comes either way when the timer runs out, and snapped decides its
 * outcome: the winning picture, or the spray and a reload. Locking the arm early does not shorten
 * the wait.
 */
#include "levels/stories/virus/virus11.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/rotateable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Virus11::Update() {
  if (over) return;
  RotateableItem* a = arm.get();
  // The raw angle: turned the other way it reads negative and never locks.
  if (!snapped && a && a->angle > kLockAbove) {
    snapped = true;
    a->setEnabled(false);
    engine::Transform& t = a->transform();
    const engine::Vec3 e = t.localEulerAngles();
    // Only z is set to the locked angle; x and y keep their values.
    t.setLocalEulerAngles({e.x, e.y, kLocked});
    AudioManager::PlaySnap();
  }
  // The timer advances after the lock test, so an arm locked in the very frame the time runs out
  // still wins.
  timer += context().time().deltaTime;
  if (timer >= timerMax) Sneeze();
}

void Virus11::Sneeze() {
  over = true;
  // The arm can't be turned once the outcome is being shown.
  if (RotateableItem* a = arm.get()) a->setEnabled(false);
  StorySound::Play(*this, hapsuAudio);
  if (snapped) {
    for (auto& h : all)
      if (engine::GameObject* g = h.get()) g->setActive(false);
    if (engine::GameObject* w = SceneRefs::Need(winImg, *this, "winImg")) w->setActive(true);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  engine::GameObject* before = SceneRefs::Need(head1, *this, "head1");
  engine::GameObject* after = SceneRefs::Need(head2, *this, "head2");
  if (before && after) ExtensionMethods::ReplaceWith(*before, *after);
  if (engine::Image* d = SceneRefs::Need(drops, *this, "drops")) {
    d->gameObject().setActive(true);
    engine::tween::color(*d, {1, 1, 1, 0}, kSprayFor).setEase(engine::tween::Ease::InQuad);
    engine::tween::scale(d->transform(), kSprayScale, kSprayFor);
  }
  // Waits as long as the fade and the growth of the drops, so the reload comes when the spray has
  // finished.
  ExtensionMethods::WaitAndDo(this, kSprayFor, [this] { StoryEnd::Reload(resetted, gameObject()); });
}

// The running values over, snapped and timer are registered too, so a scene can set where they
// start; a timer above 0 brings the sneeze sooner.
void register_virus11(engine::TypeRegistry& r) {
  r.type<Virus11>("Virus11")
      .field("hapsuAudio", &Virus11::hapsuAudio)
      .field("all", &Virus11::all)
      .field("winImg", &Virus11::winImg)
      .field("arm", &Virus11::arm)
      .field("head1", &Virus11::head1)
      .field("head2", &Virus11::head2)
      .field("drops", &Virus11::drops)
      .field("over", &Virus11::over)
      .field("snapped", &Virus11::snapped)
      .field("timer", &Virus11::timer)
      .field("timerMax", &Virus11::timerMax);
}
