/*
 * Balances the ship in one LateUpdate pass: the crew's position picks a side, the side turns the
 * hull, and the hull's angle or the elapsed time ends the level through End.
 */
#include "levels/stories/captain_mary/captain_mary7.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"

void CaptainMary7::LateUpdate() {
  engine::GameObject* crew = guys.get();
  engine::GameObject* hull = ship.get();
  if (over || !crew || !hull) return;
  engine::Transform& c = crew->transform();
  // Clamping comes before the side test. With the default limits the side flips to left below -202
  // and to right above 202, so small drags around the middle change nothing.
  const float x = std::clamp(c.anchoredPosition().x, guysXMin, guysXMax);
  c.setAnchoredPosition({x, c.anchoredPosition().y});
  // Between the two marks the crew keeps the side it last stood on.
  if (isRight && x < guysXMin + kDeadZone) isRight = false;
  else if (!isRight && x > guysXMax - kDeadZone) isRight = true;
  engine::Transform& s = hull->transform();
  engine::Vec3 e = s.localEulerAngles();
  e.z += (isRight ? -1.f : 1.f) * fallSpeed * context().time().deltaTime;
  s.setLocalEulerAngles(e);
  // The angle is brought into the range around zero first, so 350 counts as -10 and not as a huge
  // tilt. At 10 degrees per second a level ship passes 25 after 2.5 s on one side.
  const float tilt = ExtensionMethods::ClampAngle_180(e.z);
  if (tilt > kMaxTilt || tilt < -kMaxTilt) {
    End(false);
    return;
  }
  timer += context().time().deltaTime;
  if (timer >= timerMax) End(true);
  c.setAnchoredPosition({c.anchoredPosition().x, kDeckY});
}

// Setting over stops LateUpdate, so the result is reported once.
void CaptainMary7::End(bool won) {
  over = true;
  if (engine::GameObject* crew = guys.get())
    if (auto* drag = crew->getComponent<DraggableItem>()) drag->Disable();
  if (won) Win(nullptr, 0);
  else Res(0);
}

void register_captain_mary7(engine::TypeRegistry& r) {
  r.type<CaptainMary7>("CaptainMary7")
      .base<LevelBase>()
      .field("guys", &CaptainMary7::guys)
      .field("ship", &CaptainMary7::ship)
      .field("guysXMax", &CaptainMary7::guysXMax)
      .field("guysXMin", &CaptainMary7::guysXMin)
      .field("fallSpeed", &CaptainMary7::fallSpeed)
      .field("isRight", &CaptainMary7::isRight)
      .field("timer", &CaptainMary7::timer)
      .field("timerMax", &CaptainMary7::timerMax);
}
