/*
 * Waits for two things in either order, the dad fallen and the head off, and wins when both hold.
 * A shake starts the fall if the content is scrolled to the right place, and the head's trigger
 * keeps isHeadOff up to date. Each side checks the other's flag when its own is set, and Done lets
 * the win through once.
 */
#include "levels/stories/family/family17.h"

#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family17::Start() {
  if (auto* shake = gameObject().getComponent<ShakeDetector>()) shake->onShake.addListener([this] { OnShake(); }, this);
  if (TriggerEmitter* h = SceneRefs::Need(head, *this, "head")) {
    h->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // Putting the head back undoes that half, so it has to come off again.
          if (StoryNames::Is(other, "headTrig")) isHeadOff = false;
        },
        this);
    h->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "headTrig")) return;
          StorySound::Play(*this, boyAudio);
          isHeadOff = true;
          if (isDadFallen) Done();
        },
        this);
  }
}

void Family17::OnShake() {
  engine::GameObject* c = SceneRefs::Need(content, *this, "content");
  if (!c) return;
  // contentPosNeededToFall holds a range on one axis: x is its lower end and y its upper. With
  // (-500, -300), content at -400 passes and at -200 the shake is ignored, leaving the detector on
  // for another try.
  const float x = c->transform().anchoredPosition().x;
  // Only with the house in view.
  if (x < contentPosNeededToFall.x || x > contentPosNeededToFall.y) return;
  // Switched off once a shake counts, so that the fall is not started again.
  if (auto* shake = gameObject().getComponent<ShakeDetector>()) shake->setEnabled(false);
  FamilyObjects::Swap(panel1, panel2);
  StorySound::Play(*this, roofAudio);
  StorySound::Play(*this, fallAudio);
  // The flag is set after the wait, so a head pulled off during the fall does not win early; it is
  // noticed here instead.
  ExtensionMethods::WaitAndDo(this, kFalling, [this] {
    isDadFallen = true;
    if (isHeadOff) Done();
  });
}

void Family17::Done() {
  // After the fall, the head can go back on and come off again, and each time it comes off leads
  // here.
  if (over) return;
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
}

void register_family17(engine::TypeRegistry& r) {
  r.type<Family17>("Family17")
      .field("boyAudio", &Family17::boyAudio)
      .field("fallAudio", &Family17::fallAudio)
      .field("roofAudio", &Family17::roofAudio)
      .field("content", &Family17::content)
      .field("contentPosNeededToFall", &Family17::contentPosNeededToFall)
      .field("panel1", &Family17::panel1)
      .field("panel2", &Family17::panel2)
      .field("head", &Family17::head);
}
