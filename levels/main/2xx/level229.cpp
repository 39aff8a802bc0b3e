/*
 * Plays a puzzle in which each button fills slots from its own list, one ball at a time. A press
 * goes through ButtonAction and _Action to Fill, which calls itself after a delay until its count
 * or its list runs out and then calls CheckSuccess. The wait flag blocks other presses meanwhile,
 * and a button that is no longer interactable counts as used. Once no usable button is left,
 * CheckSuccess either wins or has Res clear the slots and free the buttons.
 */
#include "levels/main/2xx/level229.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level229::Start() {
  // The listener keeps a reference to the list, so what is passed in must be a member vector that
  // lives as long as the level, not a temporary.
  auto wire = [this](const engine::Handle<ButtonExtended>& h, const char* field, int count, const Balls& list) {
    if (ButtonExtended* b = SceneRefs::Need(h, *this, field))
      b->onPress().addListener([this, b, count, &list] { ButtonAction(count, list, *b); }, this);
  };
  wire(button4, "button4", 4, b4Balls);
  wire(button2_1, "button2_1", 2, b21Balls);
  wire(button2_2, "button2_2", 2, b22Balls);
  wire(button1_1, "button1_1", 1, b11Balls);
  wire(button1_2, "button1_2", 1, b12Balls);
  // Slots without a child stay null, and CheckSuccess takes a null as unfilled, so fewer than ten
  // children can never win.
  allBalls.assign(kSlots, nullptr);
  if (engine::GameObject* slots = SceneRefs::Need(allBallsT, *this, "allBallsT"))
    for (int i = 0; i < slots->childCount() && i < static_cast<int>(kSlots); ++i)
      allBalls[static_cast<std::size_t>(i)] = slots->child(i);
}

std::vector<ButtonExtended*> Level229::Buttons() const {
  return {button4.get(), button2_1.get(), button2_2.get(), button1_1.get(), button1_2.get()};
}

void Level229::ButtonAction(int count, const Balls& list, ButtonExtended& button) {
  if (wait) return;
  _Action(count, list, button);
}

void Level229::_Action(int count, const Balls& list, ButtonExtended& button) {
  wait = true;
  button.interactable = false;
  Fill(count, &list, 0);
}

// Example: left is 2 and the first of three balls already shows. from moves to 1, ball 1 shows
// after 0.4 s and ball 2 after 0.8 s, then left is 0 and the filling ends. Null entries are passed
// over like shown balls.
void Level229::Fill(int left, const Balls* list, std::size_t from) {
  // Shown balls are passed over at once; a hidden one comes 0.4 s later.
  while (left > 0 && from < list->size()) {
    engine::GameObject* ball = (*list)[from].get();
    if (ball && !ball->activeSelf()) break;
    ++from;
  }
  // When the list ends early, the balls still left are lost. The buttons give 4 + 2 + 2 + 1 + 1 =
  // 10 balls for ten slots, so a single lost ball leaves a gap.
  if (left <= 0 || from >= list->size()) {
    wait = false;
    CheckSuccess();
    return;
  }
  ExtensionMethods::WaitAndDo(this, kBallSeconds, [this, left, list, from] {
    if (engine::GameObject* ball = (*list)[from].get()) ball->setActive(true);
    PlayLevelClip(*this, ses);
    Fill(left - 1, list, from + 1);
  });
}

void Level229::CheckSuccess() {
  // No verdict while a button is still unused; a missing button doesn't hold it up.
  for (ButtonExtended* b : Buttons())
    if (b && b->interactable) return;
  bool full = true;
  for (const auto& ball : allBalls)
    if (!ball.get() || !ball->activeSelf()) full = false;
  if (full) {
    LevelEffects::WinAfter(*this, kWinDelay);
    return;
  }
  LevelEffects::WrongAfter(*this, kWrongDelay, [this] { Res(); });
}

void Level229::Res() {
  // Hiding goes by allBalls, not by the buttons' lists, so a listed ball that is not among the
  // slots would stay shown.
  for (const auto& ball : allBalls)
    if (engine::GameObject* g = ball.get()) g->setActive(false);
  for (ButtonExtended* b : Buttons())
    if (b) b->interactable = true;
}

void register_level229(engine::TypeRegistry& r) {
  r.type<Level229>("Level229")
      .field("ses", &Level229::ses)
      .field("button4", &Level229::button4)
      .field("button2_1", &Level229::button2_1)
      .field("button2_2", &Level229::button2_2)
      .field("button1_1", &Level229::button1_1)
      .field("button1_2", &Level229::button1_2)
      .field("b4Balls", &Level229::b4Balls)
      .field("b21Balls", &Level229::b21Balls)
      .field("b22Balls", &Level229::b22Balls)
      .field("b11Balls", &Level229::b11Balls)
      .field("b12Balls", &Level229::b12Balls)
      .field("allBallsT", &Level229::allBallsT)
      .field("wait", &Level229::wait)
      .field("allBalls", &Level229::allBalls)
      .method("CheckSuccess", &Level229::CheckSuccess)
      .method("Res", &Level229::Res);
}
