/*
 * Runs a countdown during which the plane must stay inside a height band. Awake stores the
 * starting height and fills the timer; Update then counts down, moves the plane and either wins or
 * calls for Reset. over stops Update after a win and during the wrong effect.
 */
#include "levels/stories/tom/tom12.h"

#include <cstdio>

#include "core/game_manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Tom12::Awake() {
  if (engine::GameObject* p = plane.get()) planePos = p->transform().anchoredPosition();
  // Replaces whatever timer value the scene gave, so timerMax alone sets the length.
  timer = timerMax;
}

void Tom12::ShowTime(float seconds) {
  engine::Label* l = timerTextField.get();
  if (!l) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
  l->setText(text);
}

void Tom12::Update() {
  engine::GameObject* p = plane.get();
  if (over || !p) return;
  timer -= context().time().deltaTime;
  ShowTime(timer);
  if (timer <= 0) {
    // The last step usually overshoots: -0.02 would print as -0.0, so zero is shown instead.
    ShowTime(0);
    over = true;
    if (auto* a = p->getComponent<engine::Animator>()) a->setEnabled(true);
    StorySound::Play(*this, ses);
    GameManager::WinGame(transform(), kWinAfter);
    // Time is judged before height, so the plane cannot fail in the frame that wins.
    return;
  }
  engine::Transform& t = p->transform();
  const float step = planeMoveSpeed * context().time().deltaTime;
  engine::Vec2 at = t.anchoredPosition();
  at.y += GameManager::orientation() == kUpsideDown ? step : -step;
  t.setAnchoredPosition(at);
  // Both limits belong to the band: exactly 190 or 450 is still fine.
  if (at.y <= planeMaxY && at.y >= planeMinY) return;
  over = true;
  StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Reset(); });
}

// Clearing over lets Update run again, with the plane and the full time restored.
void Tom12::Reset() {
  over = false;
  if (engine::GameObject* p = plane.get()) p->transform().setAnchoredPosition(planePos);
  timer = timerMax;
}

void register_tom12(engine::TypeRegistry& r) {
  r.type<Tom12>("Tom12")
      .field("ses", &Tom12::ses)
      .field("timerTextField", &Tom12::timerTextField)
      .field("plane", &Tom12::plane)
      .field("timerMax", &Tom12::timerMax)
      .field("timer", &Tom12::timer)
      .field("planeMoveSpeed", &Tom12::planeMoveSpeed)
      .field("planeMaxY", &Tom12::planeMaxY)
      .field("planeMinY", &Tom12::planeMinY);
}
