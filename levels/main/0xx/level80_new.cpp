/*
 * Takes sticks out of a figure one by one and compares the remaining set with a fixed pattern.
 * Start hooks each stick's enter event to Remove, which hides the stick, counts it and then has
 * IsCompleted compare the active state of all sticks with the answer for the current language. A
 * match freezes the sticks and shows the win; reaching countMax without one restores them through
 * Res.
 */
#include "levels/main/0xx/level80_new.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

bool SpanishOrItalian() {
  const Language l = Strings::curLang();
  return l == Language::ES || l == Language::IT;
}

}  // namespace

// Six entries are false (indices 1, 2, 4, 9, 10 and 11), which is the limit countMax gives for
// these languages.
const Level80_new::Answer Level80_new::kAnswer = {true, false, false, true,  false, true, true, true,
                                                  true, false, false, false, true,  true, true};
// Five entries are false (indices 0, 3, 5, 6 and 7), so the limit here is 5. A changed pattern
// needs countMax changed with it.
const Level80_new::Answer Level80_new::kAnswerEsIt = {false, true, true, false, true, false, false, false,
                                                      true,  true, true, true,  true, true,  true};

int Level80_new::countMax() const { return SpanishOrItalian() ? 5 : 6; }

void Level80_new::Start() {
  // A wrong number is only logged: the sticks still react, but IsCompleted then stays false.
  if (sticks.size() != kSticks) engine::logError("{}: {} sticks, the figure needs {}", name(), sticks.size(), kSticks);
  for (std::size_t i = 0; i < sticks.size(); ++i) {
    ButtonExtended* stick = SceneRefs::Need(sticks[i], *this, "sticks");
    if (!stick) continue;
    stick->onEnter().addListener([this, stick] { Remove(*stick); }, this);
  }
}

void Level80_new::Remove(ButtonExtended& stick) {
  ++count;
  PlayLevelClip(*this, deleteSound);
  stick.gameObject().setActive(false);
  // The win is tested before the limit because the last allowed removal can be the winning one: at
  // count 6 the opposite order would reset a correct figure.
  if (IsCompleted()) {
    Dis();
    LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
  } else if (count >= countMax()) {
    Res();
  }
}

bool Level80_new::IsCompleted() const {
  const Answer& answer = SpanishOrItalian() ? kAnswerEsIt : kAnswer;
  // This also keeps the index below inside the vector, as the loop runs to kSticks and not to its
  // size.
  if (sticks.size() != kSticks) return false;
  for (std::size_t i = 0; i < kSticks; ++i) {
    const ButtonExtended* stick = sticks[i].get();
    if (!stick || stick->gameObject().activeSelf() != answer[i]) return false;
  }
  return true;
}

void Level80_new::Dis() {
  for (auto& h : sticks)
    if (ButtonExtended* stick = h.get()) stick->interactable = false;
}

void Level80_new::Res() {
  LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject());
  for (auto& h : sticks)
    if (ButtonExtended* stick = h.get()) stick->gameObject().setActive(true);
  // Left at 6, the count would make the next wrong removal reset the figure at once.
  count = 0;
}

void register_level80_new(engine::TypeRegistry& r) {
  r.type<Level80_new>("Level80_new")
      .field("sticks", &Level80_new::sticks)
      .field("deleteSound", &Level80_new::deleteSound)
      .field("count", &Level80_new::count);
}
