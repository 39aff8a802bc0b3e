/*
 * Hanging the shower head makes the two taps work, and the first tap pressed after that settles
 * the level. Both presses go through Turn, which refuses while the long shower is hidden and
 * otherwise disables both taps and starts the water. After a pause, the wrong tap fades the steam
 * in and reloads, while the right tap fades out the sign, stops the crying and wins. The steps are
 * chained through waits and tween callbacks, so each outcome arrives only when the fade before it
 * has ended.
 */
#include "levels/stories/family/family12.h"

#include <memory>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family12::Start() {
  // The crying starts afresh with each load and stops with the scene.
  if (AudioManager* audio = AudioManager::instance(); audio && !cryAudio.empty()) {
    auto clip = engine::AudioSystem::of(context()).clip(cryAudio.name);
    audio->Stop(clip);
    audio->Play(clip, true);
  }
  if (TriggerEmitter* s = SceneRefs::Need(showerHead, *this, "showerHead"))
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "showerTrig")) return;
          if (TriggerEmitter* head = showerHead.get()) head->gameObject().setActive(false);
          // Showing showerLong is also what unlocks the taps: Turn reads its visibility instead of
          // a separate flag.
          FamilyObjects::Swap(showerWall, showerLong);
          AudioManager::PlaySnap();
        },
        this);
  if (ButtonExtended* w = SceneRefs::Need(buttonWrong, *this, "buttonWrong"))
    w->onPress().addListener([this] { Wrong(); }, this);
  if (ButtonExtended* r = SceneRefs::Need(buttonRight, *this, "buttonRight"))
    r->onPress().addListener([this] { Right(); }, this);
}

bool Family12::Turn() {
  if (!FamilyObjects::Shown(showerLong)) return false;
  StorySound::Play(*this, muslukAudio);
  // Both taps are disabled, not just the pressed one, so the other outcome cannot be started
  // during the wait and the fade.
  for (auto* b : {&buttonWrong, &buttonRight})
    if (ButtonExtended* tap = b->get()) tap->interactable = false;
  FamilyObjects::Show(water, true);
  StorySound::Play(*this, waterAudio);
  return true;
}

void Family12::Wrong() {
  if (!Turn()) return;
  ExtensionMethods::WaitAndDo(this, kRunning, [this] {
    // The steam thickens to white over a second.
    auto steam = std::make_shared<float>(0);
    // The getter and setter outlive this call, so they share one heap float. Each step writes it
    // to every cloud's alpha: at 0.5 the clouds are white and half transparent.
    engine::tween::to<float>(
        [steam] { return *steam; },
        [this, steam](const float& f) {
          *steam = f;
          for (const auto& h : extraClouds)
            if (engine::Image* cloud = h.get()) cloud->setColor({1, 1, 1, f});
        },
        1.f, kFade)
        .setTarget(this)
        .onComplete([this] { Res(); });
  });
}

void Family12::Right() {
  if (!Turn()) return;
  ExtensionMethods::WaitAndDo(this, kRunning, [this] {
    engine::Image* sign = SceneRefs::Need(heatSign, *this, "heatSign");
    if (!sign) return;
    // The crying stops, the faces change and the win is asked for only once the sign is fully
    // clear. All of that hangs on this fade, so a scene needs heatSign for the right tap to lead
    // anywhere.
    engine::tween::color(*sign, engine::Color{1, 1, 1, 0}, kFade).onComplete([this] {
      if (AudioManager* audio = AudioManager::instance(); audio && !cryAudio.empty())
        audio->Stop(engine::AudioSystem::of(context()).clip(cryAudio.name));
      StorySound::Play(*this, babySmileAudio);
      for (const auto& h : sad) FamilyObjects::Show(h, false);
      for (const auto& h : happy) FamilyObjects::Show(h, true);
      GameManager::WinGame(transform(), kWinAfter);
    });
  });
}

void Family12::Res() { StoryEnd::Reload(resetted, gameObject()); }

// resetted is run-time state and is not registered.
void register_family12(engine::TypeRegistry& r) {
  r.type<Family12>("Family12")
      .field("babySmileAudio", &Family12::babySmileAudio)
      .field("waterAudio", &Family12::waterAudio)
      .field("muslukAudio", &Family12::muslukAudio)
      .field("cryAudio", &Family12::cryAudio)
      .field("showerHead", &Family12::showerHead)
      .field("showerWall", &Family12::showerWall)
      .field("showerLong", &Family12::showerLong)
      .field("water", &Family12::water)
      .field("buttonWrong", &Family12::buttonWrong)
      .field("buttonRight", &Family12::buttonRight)
      .field("extraClouds", &Family12::extraClouds)
      .field("heatSign", &Family12::heatSign)
      .field("sad", &Family12::sad)
      .field("happy", &Family12::happy);
}
