/*
 * The four click handlers in Level27 change the lamp flags through SetLamp, which keeps flag and
 * sprite in step. Level27_lamba3 watches its own position and sets lamba3Moved on the level once
 * it is dragged out. Update polls the flags, so lighting and dragging may come in either order.
 */
#include "levels/main/0xx/level27.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level27::Start() {
  SceneRefs::OnClick(btn1, *this, "btn1", [this](engine::Button& b) {
    Switched(b, btn1On);
    SetLamp(1, !lamba1State);
    // Tested after the flip, so the new state counts: with lamps 2 and 3 on, lighting lamp 1 puts
    // lamp 3 out.
    if (lamba1State && lamba2State) SetLamp(3, false);
  });
  SceneRefs::OnClick(btn2, *this, "btn2", [this](engine::Button& b) {
    Switched(b, btn2On);
    SetLamp(1, !lamba1State);
    SetLamp(2, !lamba2State);
    // Lamp 3 goes out whatever the other two became: with 1 and 3 on, this press leaves only lamp
    // 2 lit.
    if (lamba3State) SetLamp(3, false);
  });
  SceneRefs::OnClick(btn3, *this, "btn3", [this](engine::Button& b) {
    Switched(b, btn3On);
    SetLamp(2, !lamba2State);
    if (lamba1State && lamba2State) SetLamp(3, false);
  });
  SceneRefs::OnClick(btn4, *this, "btn4", [this](engine::Button& b) {
    // Judged on the flag as it was before this press.
    bool wasOn = btn4On;
    Switched(b, btn4On);
    // Lamps are set here, not flipped: switching on gives 1 and 2 lit and 3 dark, switching off
    // gives the reverse.
    SetLamp(1, !wasOn);
    SetLamp(2, !wasOn);
    SetLamp(3, wasOn);
  });
}

void Level27::Switched(engine::Button& b, bool& on) {
  PlayButtonClick();
  // on refers to the button's own field, so the flip lasts, and the sprite below shows the new
  // state.
  on = !on;
  if (auto* image = b.gameObject().getComponent<engine::Image>()) image->setSprite((on ? btnOn : btnOff).name);
}

// A number other than 1 or 2 means lamp 3. The reference lets SetLamp write the flag.
bool& Level27::state(int lamp) { return lamp == 1 ? lamba1State : lamp == 2 ? lamba2State : lamba3State; }

void Level27::SetLamp(int lamp, bool on) {
  state(lamp) = on;
  const engine::Handle<engine::Image>& image = lamp == 1 ? lamba1 : lamp == 2 ? lamba2 : lamba3;
  if (auto* i = image.get()) i->setSprite((on ? lambaOn : lambaOff).name);
}

void Level27::Update() {
  if (over || !(lamba1State && lamba2State && lamba3Moved)) return;
  over = true;
  // Further presses would go on changing the lamps after the win.
  for (auto* b : {btn1.get(), btn2.get(), btn3.get(), btn4.get()})
    if (b) b->setInteractable(false);
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void Level27_lamba3::Start() {
  rt = &transform();
  // Without a parent this stays null, and Update does nothing.
  parent = rt->parent();
}

void Level27_lamba3::Update() {
  if (moved || !rt || !parent) return;
  engine::Vec2 size = parent->rect().size();
  engine::Vec2 a = rt->anchoredPosition();
  bool horizontal = true;
  float by = 0;
  // Sides are tested before top and bottom, so a lamp past a corner flies sideways. In a parent
  // 800 wide, the limits are x = 400 and x = -400.
  if (a.x >= size.x / 2) {
    by = flyDistance;
  } else if (a.x <= -size.x / 2) {
    by = -flyDistance;
  } else if (a.y >= size.y / 2) {
    horizontal = false, by = flyDistance;
  } else if (a.y <= -size.y / 2) {
    horizontal = false, by = -flyDistance;
  } else {
    return;
  }
  // Dragging ends before the tween starts, so the two do not both move the lamp.
  if (auto* drag = getComponent<DraggableItem>()) drag->Disable();
  auto& tween = horizontal ? engine::tween::anchorPosX(*rt, by, flySpeed) : engine::tween::anchorPosY(*rt, by, flySpeed);
  // Relative, so by is added to the current position; 500 units at 150 a second take about 3.3 s.
  tween.setRelative().setSpeedBased();
  // Without this, each frame outside the limits would start another tween.
  moved = true;
  // Set as the flight starts, so the win need not wait for it to end.
  if (auto* level = SceneRefs::Need(level27, *this, "Level27")) level->lamba3Moved = true;
}

void register_level27(engine::TypeRegistry& r) {
  r.type<Level27>("Level27")
      .field("btn1", &Level27::btn1)
      .field("btn2", &Level27::btn2)
      .field("btn3", &Level27::btn3)
      .field("btn4", &Level27::btn4)
      .field("lamba1", &Level27::lamba1)
      .field("lamba2", &Level27::lamba2)
      .field("lamba3", &Level27::lamba3)
      .field("lambaOn", &Level27::lambaOn)
      .field("lambaOff", &Level27::lambaOff)
      .field("btnOn", &Level27::btnOn)
      .field("btnOff", &Level27::btnOff)
      .field("lamba1State", &Level27::lamba1State)
      .field("lamba2State", &Level27::lamba2State)
      .field("lamba3State", &Level27::lamba3State)
      .field("btn1On", &Level27::btn1On)
      .field("btn2On", &Level27::btn2On)
      .field("btn3On", &Level27::btn3On)
      .field("btn4On", &Level27::btn4On)
      .field("lamba3Moved", &Level27::lamba3Moved)
      .field("over", &Level27::over);
  // The member level27 is registered as "Level27"; parent and rt are left out because Start sets
  // them.
  r.type<Level27_lamba3>("Level27_lamba3")
      .field("Level27", &Level27_lamba3::level27)
      .field("moved", &Level27_lamba3::moved)
      .field("flyDistance", &Level27_lamba3::flyDistance)
      .field("flySpeed", &Level27_lamba3::flySpeed);
}
