/*
 * Wires two buttons that work against each other: releasing the sofa sets it upright again, while
 * pressing the modem switches the kids' pictures and wins. The level keeps no state of its own
 * between the two.
 */
#include "levels/stories/family/family10.h"

#include "core/components/button_extended.h"
#include "core/components/rotateable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_sound.h"

void Family10::Start() {
  if (ButtonExtended* sofa = SceneRefs::Need(btnSofa, *this, "btnSofa"))
    sofa->onRelease().addListener(
        [this] {
          // The button is looked up again at each release, so the listener does not rely on a
          // pointer kept from Start.
          ButtonExtended* s = btnSofa.get();
          if (!s) return;
          s->transform().setLocalEulerAngles({0, 0, 0});
          // A turning sofa starts its next turn from upright too.
          if (auto* turn = s->gameObject().getComponent<RotateableItem>()) turn->Init();
        },
        this);
  if (ButtonExtended* modem = SceneRefs::Need(btnModem, *this, "btnModem"))
    ExtensionMethods::AddListenerOnce(
        modem->onPress(), engine::ListenerKey::of(this, 1),
        [this] {
          StorySound::Play(*this, clickAudio);
          // Stops the sound source on this component's own object, if it has one, so it does not
          // run on under the win.
          if (auto* running = gameObject().getComponent<engine::AudioSource>()) running->stop();
          FamilyObjects::Swap(items1, items2);
          GameManager::WinGame(transform(), kWinAfter);
        },
        this);
}

void register_family10(engine::TypeRegistry& r) {
  r.type<Family10>("Family10")
      .field("clickAudio", &Family10::clickAudio)
      .field("btnSofa", &Family10::btnSofa)
      .field("btnModem", &Family10::btnModem)
      .field("items1", &Family10::items1)
      .field("items2", &Family10::items2);
}
