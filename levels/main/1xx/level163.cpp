/*
 * Fades in a red face while the phone is held upside down and wins when the fade completes. Update
 * starts the tween when the orientation matches and cancels it when it no longer does, with t
 * telling whether one is running. Blushed then sets over, swaps the pictures, grows the bulb and
 * schedules the win.
 */
#include "levels/main/1xx/level163.h"

#include <memory>

#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level163::Update() {
  if (over) return;
  // The orientation trigger held: the blush runs only while the phone stays
  // upside down, and each new one starts over from a pale face.
  if (GameManager::orientation() == LevelMechanisms::kPortraitUpsideDown) {
    // A running blush is left alone; without this check each frame would start a new one.
    if (t) return;
    engine::Image* red = SceneRefs::Need(girlRedSad, *this, "girlRedSad");
    if (!red) return;
    PlayLevelClip(*this, kizarSound);
    // Shared by the getter and setter below, whose copies keep it alive while the tween runs.
    auto v = std::make_shared<float>(0);
    t = engine::tween::to<float>([v] { return *v; },
                                 [this, v](const float& x) {
                                   *v = x;
                                   // The tween's value is used as the alpha, so 0.4 shows the red
                                   // face at 40 percent.
                                   if (engine::Image* face = girlRedSad.get()) face->setColor({1, 1, 1, x});
                                 },
                                 1, kBlushSeconds)
            .setTarget(&gameObject())
            .onComplete([this] { Blushed(); });
  } else if (t) {
    t.kill();
    // An empty t lets the next turn of the phone start a new blush and keeps this branch from
    // running every frame.
    t.reset();
    if (engine::Image* red = girlRedSad.get()) red->setColor({1, 1, 1, 0});
    StopLevelClip(*this, kizarSound);
  }
}

void Level163::Blushed() {
  // From here Update returns at once, so turning the phone back no longer undoes the blush.
  over = true;
  t.reset();
  if (engine::Image* red = girlRedSad.get()) red->gameObject().setActive(false);
  if (engine::Image* happy = SceneRefs::Need(girlRedHappy, *this, "girlRedHappy")) happy->gameObject().setActive(true);
  for (engine::GameObject* mark : SceneRefs::NeedAll(questionsMarks, *this, "questionsMarks"))
    if (mark) mark->setActive(false);
  if (engine::GameObject* bulb = SceneRefs::Need(ampul, *this, "ampul")) {
    bulb->setActive(true);
    // The bulb starts from nothing so the tween can grow it; OutBack takes it slightly past
    // kBulbScale before it settles.
    bulb->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(bulb->transform(), kBulbScale, kBulbSeconds).setEase(engine::tween::Ease::OutBack);
  }
  PlayLevelClip(*this, ampulSound);
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level163(engine::TypeRegistry& r) {
  // The first field is registered with a dotless ı where the member has a plain i, so the two
  // spellings are not interchangeable.
  r.type<Level163>("Level163")
      .field("kızarSound", &Level163::kizarSound)
      .field("ampulSound", &Level163::ampulSound)
      .field("girlRedSad", &Level163::girlRedSad)
      .field("girlRedHappy", &Level163::girlRedHappy)
      .field("questionsMarks", &Level163::questionsMarks)
      .field("ampul", &Level163::ampul)
      .field("over", &Level163::over);
}
