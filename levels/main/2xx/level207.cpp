/*
 * Steps two cannons through three rows of markers and judges a volley by the row indices, not by
 * where the shots touch. Turn advances curAngles and points the cannon at the marker AimOf finds;
 * Fire spawns one shot per cannon, then either tweens both to midPoint and wins or sends them to
 * their own markers and reports a miss. Start has to run first, since it fills stuff, which AimOf
 * reads.
 */
#include "levels/main/2xx/level207.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/spawn.h"

namespace {

engine::Vec2 WorldXY(const engine::GameObject& g) { return g.transform().position().xy(); }

void Destroy(const engine::Handle<engine::GameObject>& h) {
  if (engine::GameObject* g = h.get()) g->context().destroy(*g);
}

}  // namespace

void Level207::Start() {
  // These point at the component's own vectors, so later changes to the rows show through. The
  // order gives curAngles its meaning: 0 is paras, 1 mids, 2 bots.
  stuff = {&paras, &mids, &bots};
  // Keeps what the scene gave and pads with zeros, so indices 0 and 1 exist for Turn and Fire: a
  // scene value of {2} becomes {2, 0}.
  curAngles.resize(2, 0);
  realAngles.resize(2, 0);
  for (std::size_t i = 0; i < tops.size() && i < 2; ++i)
    if (ButtonExtended* cannon = SceneRefs::Need(tops[i], *this, "tops"))
      cannon->onPress().addListener([this, i] { Turn(i); }, this);
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button& fire) { Fire(fire); });
}

engine::GameObject* Level207::AimOf(std::size_t i) const {
  int at = curAngles[i];
  // The row number can come from the scene, so it is checked at both ends before it is used as an
  // index. For cannon 0 with row 1 the result is mids[1].
  const Row* row = stuff.size() == kRows && at >= 0 && at < kRows ? stuff[static_cast<std::size_t>(at)] : nullptr;
  // The left cannon shoots across to the right-hand marker, the right one to the left-hand one.
  std::size_t side = i == 0 ? 1 : 0;
  if (!row || row->size() <= side) {
    engine::logError("{}: no aim marker for row {}", name(), at);
    return nullptr;
  }
  return SceneRefs::Need((*row)[side], *this, "paras/mids/bots");
}

void Level207::Turn(std::size_t i) {
  // Steps 0, 1, 2 and back to 0. Adding kRows before the second remainder also brings a negative
  // scene value into range: -2 gives -1, then 2.
  curAngles[i] = ((curAngles[i] + 1) % kRows + kRows) % kRows;
  ButtonExtended* cannon = tops[i].get();
  engine::GameObject* aim = AimOf(i);
  if (!cannon || !aim) return;
  engine::Vec2 to = WorldXY(*aim) - WorldXY(cannon->gameObject());
  // Measured from the +x axis, so the cannon's picture has to point right at zero rotation for the
  // barrel to line up with the marker.
  realAngles[i] = engine::Vec2::signedAngle({1, 0}, to);
  cannon->transform().setLocalRotation(engine::Quat::euler({0, 0, realAngles[i]}));
}

engine::GameObject* Level207::Shot(std::size_t i) {
  ButtonExtended* cannon = i < tops.size() ? tops[i].get() : nullptr;
  if (!cannon) return nullptr;
  engine::GameObject* muzzle = cannon->gameObject().child(0);
  if (!muzzle) {
    engine::logError("{}: cannon {} has no muzzle child", name(), cannon->gameObject().name());
    return nullptr;
  }
  return LevelSpawn::At(*this, topPrefab, muzzle->transform().position());
}

void Level207::Fire(engine::Button& fire) {
  // Locked before anything is spawned, so one press gives one volley. A broken scene or a finished
  // miss unlocks it; after a hit it stays locked.
  fire.setInteractable(false);
  PlayLevelClip(*this, fireSound);
  engine::GameObject* left = Shot(0);
  engine::GameObject* right = Shot(1);
  engine::GameObject* leftAim = AimOf(0);
  engine::GameObject* rightAim = AimOf(1);
  engine::GameObject* meet = SceneRefs::Need(midPoint, *this, "midPoint");
  engine::Handle<engine::GameObject> l(left), r(right);
  engine::Handle<engine::Button> button(fire);
  // Both shots are already spawned when this is checked, so one that did appear has to be removed
  // here. Destroy does nothing for an empty handle, so either may be missing.
  if (!left || !right || !leftAim || !rightAim || !meet) {
    // A broken scene costs this shot, not the level.
    Destroy(l);
    Destroy(r);
    fire.setInteractable(true);
    return;
  }
  // Takes x and y from the marker but keeps the shot's own z, so its depth doesn't change in
  // flight.
  auto to = [](engine::GameObject& shot, const engine::GameObject& at, float seconds) -> auto& {
    engine::Vec3 p = at.transform().position();
    return engine::tween::move(shot.transform(), {p.x, p.y, shot.transform().position().z}, seconds);
  };
  // Row 1 is the middle one. Rows {1, 1} meet, while {0, 2} or {1, 0} miss.
  if (curAngles[0] == 1 && curAngles[1] == 1) {
    to(*left, *meet, kMeetSeconds);
    // Both moves last equally long, so one completion callback, on the right shot, serves for the
    // pair. The shots are captured as handles and looked up again when it runs.
    to(*right, *meet, kMeetSeconds).onComplete([this, l, r] {
      if (engine::GameObject* boom = SceneRefs::Need(fx, *this, "fx")) boom->setActive(true);
      PlayLevelClip(*this, expSound);
      Destroy(l);
      Destroy(r);
      LevelEffects::WinAfter(*this, kWinDelay);
    });
    return;
  }
  to(*left, *leftAim, kMissSeconds);
  to(*right, *rightAim, kMissSeconds).onComplete([this, l, r, button] {
    LevelEffects::WrongThen(gameObject(), gameObject(), [l, r, button] {
      Destroy(l);
      Destroy(r);
      if (engine::Button* b = button.get()) b->setInteractable(true);
    });
  });
}

void register_level207(engine::TypeRegistry& r) {
  r.type<Level207>("Level207")
      .field("fireSound", &Level207::fireSound)
      .field("expSound", &Level207::expSound)
      .field("fx", &Level207::fx)
      .field("midPoint", &Level207::midPoint)
      .field("topPrefab", &Level207::topPrefab)
      .field("btn", &Level207::btn)
      .field("paras", &Level207::paras)
      .field("mids", &Level207::mids)
      .field("bots", &Level207::bots)
      .field("curAngles", &Level207::curAngles)
      .field("realAngles", &Level207::realAngles)
      .field("tops", &Level207::tops);
}
