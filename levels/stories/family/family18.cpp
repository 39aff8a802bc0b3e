/*
 * Start wires two stages that meet in pressing, which holds one flag per entry of nosesPlaced. A
 * nose entering a "nosePlaced" trigger goes through OnNose, which hides the nose and turns on that
 * place's picture and button. The button's press and release then set and clear the flag at the
 * same index, and the press that leaves every flag true wins.
 */
#include "levels/stories/family/family18.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family18::Start() {
  // Sized before the button listeners are added, since they index it by position. Every entry of
  // nosesPlaced must resolve to a button: one that doesn't never has its flag set, and the win
  // waits for all of them.
  pressing.assign(nosesPlaced.size(), false);
  for (TriggerEmitter* n : SceneRefs::NeedAll(noses, *this, "noses")) {
    if (!n) continue;
    // The listener keeps a handle, so a nose that no longer resolves is skipped.
    engine::Handle<TriggerEmitter> self(n);
    n->OnTriggerEnter2d.addListener(
        [this, self](engine::Collider2D& other) {
          if (TriggerEmitter* nose = self.get()) OnNose(*nose, other);
        },
        this);
  }
  for (std::size_t i = 0; i < nosesPlaced.size(); ++i)
    if (ButtonExtended* place = nosesPlaced[i].get()) {
      place->onPress().addListener([this, i] { Press(i); }, this);
      place->onRelease().addListener([this, i] { pressing[i] = false; }, this);
    }
}

void Family18::OnNose(TriggerEmitter& nose, engine::Collider2D& other) {
  if (!StoryNames::Has(other, "nosePlaced")) return;
  // Any nose fits any face, once.
  AudioManager::PlaySnap();
  other.setEnabled(false);
  nose.gameObject().setActive(false);
  if (auto* picture = other.gameObject().getComponent<engine::Image>()) picture->setEnabled(true);
  if (auto* place = other.gameObject().getComponent<ButtonExtended>()) place->interactable = true;
  AudioManager::PlaySnap();
}

void Family18::Press(std::size_t i) {
  StorySound::Play(*this, burunAudio);
  pressing[i] = true;
  // Flags of true, false, true return here. A release clears its flag, so presses made one after
  // another don't add up.
  if (!std::all_of(pressing.begin(), pressing.end(), [](bool held) { return held; })) return;
  for (const auto& h : nosesPlaced)
    if (ButtonExtended* place = h.get()) place->interactable = false;
  GameManager::WinGame(transform(), kWinAfter);
  if (auto* running = gameObject().getComponent<engine::AudioSource>()) running->stop();
  StorySound::Play(*this, happyAudio);
  for (const auto& h : sad) FamilyObjects::Show(h, false);
  for (const auto& h : happy) FamilyObjects::Show(h, true);
}

void register_family18(engine::TypeRegistry& r) {
  r.type<Family18>("Family18")
      .field("happyAudio", &Family18::happyAudio)
      .field("burunAudio", &Family18::burunAudio)
      .field("sad", &Family18::sad)
      .field("happy", &Family18::happy)
      .field("noses", &Family18::noses)
      .field("nosesPlaced", &Family18::nosesPlaced);
}
