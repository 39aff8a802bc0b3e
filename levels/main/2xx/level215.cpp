/*
 * Runs a countdown beside an ordered tapping sequence. Start records the two swap positions and
 * subscribes each button with its list index; Pressed then accepts only the index that follows
 * lastClickedButton. A wrong tap and an expired timer both end in Res, which begins the round
 * again, while the last button sets over and so stops the clock.
 */
#include "levels/main/2xx/level215.h"

#include <cmath>
#include <string>

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
engine::Vec2 WorldXY(const ButtonExtended* b) {
  if (!b) return {};
  engine::Vec3 p = b->transform().position();
  return {p.x, p.y};
}
}  // namespace

void Level215::Start() {
  std::vector<ButtonExtended*> buttons = SceneRefs::NeedAll(btns, *this, "btns");
  // Index 7 is read below, so the list needs at least eight entries.
  if (buttons.size() > 7) {
    pos7 = WorldXY(buttons[6]);
    pos8 = WorldXY(buttons[7]);
  }
  timer = timerMax;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ButtonExtended* b = buttons[i];
    if (b) b->onPress().addListener([this, i, b] { Pressed(static_cast<int>(i), *b); }, this);
  }
}

void Level215::Update() {
  if (over) return;
  timer -= context().time().deltaTime;
  if (timer <= 0) {
    Res();
    return;
  }
  engine::Label* label = timerText.get();
  if (!label) return;
  // Rounding up shows 5 for 4.2 seconds left, and the last second shows 1, so 0 never appears. The
  // sound below follows the change of this text, not a timer of its own.
  std::string shown = std::to_string(static_cast<int>(std::ceil(timer)));
  if (shown == label->text()) return;
  PlayLevelClip(*this, timerSound);
  Strings::SetPlainText(*label, shown);
}

// Moves a button in the plane and keeps its z. An index past the list or an empty handle is
// ignored.
void Level215::Place(std::size_t button, engine::Vec2 at) {
  if (button >= btns.size()) return;
  if (ButtonExtended* b = btns[button].get()) {
    engine::Vec3 p = b->transform().position();
    b->transform().setPosition({at.x, at.y, p.z});
  }
}

void Level215::Pressed(int i, ButtonExtended& button) {
  // lastClickedButton starts at -1, so index 0 opens the round; after index 3 only 4 is accepted.
  if (i != lastClickedButton + 1) {
    Res();
    return;
  }
  button.gameObject().setActive(false);
  lastClickedButton = i;
  if (i == kSwapAfter) {
    Place(6, pos8);
    Place(7, pos7);
  }
  if (i == static_cast<int>(btns.size()) - 1) {
    over = true;
    LevelEffects::WinAfter(*this, kWinDelay);
  }
}

void Level215::Res() {
  // Needs no check that the swap took place: before it, both buttons are just put where they
  // already stand.
  Place(6, pos7);
  Place(7, pos8);
  LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
  for (ButtonExtended* b : SceneRefs::NeedAll(btns, *this, "btns"))
    if (b) b->gameObject().setActive(true);
  timer = timerMax;
  lastClickedButton = -1;
}

void register_level215(engine::TypeRegistry& r) {
  r.type<Level215>("Level215")
      .field("timerSound", &Level215::timerSound)
      .field("timerText", &Level215::timerText)
      .field("btns", &Level215::btns)
      .field("timerMax", &Level215::timerMax)
      .field("timer", &Level215::timer)
      .field("lastClickedButton", &Level215::lastClickedButton)
      .field("over", &Level215::over)
      .field("pos7", &Level215::pos7)
      .field("pos8", &Level215::pos8)
      .method("Res", &Level215::Res);
}
