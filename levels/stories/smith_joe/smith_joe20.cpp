/*
 * Runs a panel of two-position lines and unlocks the main button when the counted ones are all
 * switched. A press turns the line with the same index and flips its isBtn flag; the end of the
 * turn leads through Turned to CheckWin, which sets the main button's sprite and whether it can be
 * pressed. The win itself comes from pressing that button.
 */
#include "levels/stories/smith_joe/smith_joe20.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe20::Start() {
  // Both are sized by btns, so a button's index is valid in them even when lines or angles2 is
  // shorter.
  isBtn.assign(btns.size(), false);
  angles.assign(btns.size(), 0);
  if (ButtonExtended* m = SceneRefs::Need(mainBtn, *this, "mainBtn")) {
    m->interactable = false;
    m->onPress().addListener(
        [this] {
          if (over) return;
          over = true;
          Win(nullptr, 0);
        },
        this);
  }
  for (std::size_t i = 0; i < btns.size(); ++i) {
    if (engine::GameObject* line = i < lines.size() ? lines[i].get() : nullptr) {
      // Brings the angle into 0 to 360: 450 becomes 90, and -90 stays -90 in fmod and then becomes
      // 270.
      const float z = std::fmod(line->transform().localEulerAngles().z, 360.0f);
      angles[i] = z < 0 ? z + 360 : z;
    }
    if (ButtonExtended* b = btns[i].get()) b->onPress().addListener([this, i] { Pressed(i); }, this);
  }
}

void SmithJoe20::Pressed(std::size_t i) {
  engine::GameObject* line = i < lines.size() ? lines[i].get() : nullptr;
  if (over || !line || i >= angles2.size()) return;
  // A line still turning turns back at once; its first turn never ends.
  engine::tween::TweenSystem::of(context()).kill(line);
  // The flag still tells the side the line is leaving, so it must be flipped after the target is
  // chosen.
  const float to = isBtn[i] ? angles[i] : angles2[i];
  engine::tween::localRotate(line->transform(), {0, 0, to}, moveSpeed)
      .setSpeedBased()
      .setId(line)
      .onComplete([this, i] { Turned(i); });
  isBtn[i] = !isBtn[i];
}

void SmithJoe20::Turned(std::size_t i) {
  // Lines from index 7 on turn freely, with no check and no snap.
  if (i >= kCounted) return;
  CheckWin();
  if (isBtn[i]) AudioManager::PlaySnap();
}

void SmithJoe20::CheckWin() {
  ButtonExtended* m = mainBtn.get();
  if (!m) return;
  // With fewer than seven buttons the panel is never ready, and the loop below does not read past
  // the end of isBtn.
  bool ready = isBtn.size() >= kCounted;
  for (std::size_t i = 0; ready && i < kCounted; ++i) ready = isBtn[i];
  if (ready) StorySound::Play(*this, greenAudio);
  if (auto* image = m->gameObject().getComponent<engine::Image>()) image->setSprite((ready ? btnGreen : btnRed).name);
  m->interactable = ready;
}

// isBtn and angles are left out because Start rebuilds them.
void register_smith_joe20(engine::TypeRegistry& r) {
  r.type<SmithJoe20>("SmithJoe20")
      .base<LevelBase>()
      .field("greenAudio", &SmithJoe20::greenAudio)
      .field("moveSpeed", &SmithJoe20::moveSpeed)
      .field("btns", &SmithJoe20::btns)
      .field("lines", &SmithJoe20::lines)
      .field("angles2", &SmithJoe20::angles2)
      .field("mainBtn", &SmithJoe20::mainBtn)
      .field("btnRed", &SmithJoe20::btnRed)
      .field("btnGreen", &SmithJoe20::btnGreen);
}
