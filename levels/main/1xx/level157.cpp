/*
 * Lets a cloud freeze a lake and sends a car over it with an animation that depends on the result.
 * The cloud's enter and exit events start and cancel a tween that fades one lake image into the
 * other, and t is set only while that tween runs. CarPressed reads t and isFrozen to refuse the
 * tap or choose the animation. The car's own component then shows the outcome when the animation
 * calls it.
 */
#include "levels/main/1xx/level157.h"

#include <memory>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level157::Start() {
  if (ButtonExtended* c = SceneRefs::Need(car, *this, "car")) {
    carImage = c->getComponent<engine::Image>();
    c->onPress().addListener([this] { CarPressed(); }, this);
  }
  if (TriggerEmitter* e = LevelDrops::OnEnter(cloud, *this, "cloud", [this](engine::Collider2D&) { CloudEntered(); }))
    cloudDI = LevelDrops::ItemOf(*e, *this);
  LevelDrops::OnExit(cloud, *this, "cloud", [this](engine::Collider2D&) { CloudLeft(); });
}

void Level157::Update() {
  // Copied each frame, so whatever switches the car image's raycast target also locks or frees the
  // cloud.
  if (cloudDI && carImage) cloudDI->setEnabled(carImage->raycastTarget());
}

// Cross-fades the two pictures with alphas that add up to 1: at frozen 0.25 the normal lake has
// alpha 0.75 and the ice 0.25.
void Level157::SetLake(float frozen) {
  if (engine::Image* normal = lakeNormal.get()) normal->setColor({1, 1, 1, 1 - frozen});
  if (engine::Image* ice = lakeFrozen.get()) ice->setColor({1, 1, 1, frozen});
}

void Level157::CloudEntered() {
  if (isFrozen) return;
  PlayLevelClip(*this, freezeSound);
  // A freeze under way gives way to the new one.
  t.kill();
  // The tween's getter and setter share this value, and their copies of the pointer keep it alive
  // after this method returns.
  auto v = std::make_shared<float>(0);
  t = engine::tween::to<float>([v] { return *v; },
                               [this, v](const float& x) {
                                 *v = x;
                                 SetLake(x);
                               },
                               1, kFreezeSeconds)
          .setTarget(&gameObject())
          .onComplete([this] {
            isFrozen = true;
            // Emptied because CarPressed takes a set t as a freeze under way and would go on
            // ignoring taps.
            t.reset();
          });
}

void Level157::CloudLeft() {
  if (isFrozen) return;
  t.kill();
  t.reset();
  // Killing the tween leaves the lake half faded, so it is put back to open water by hand.
  SetLake(0);
  StopLevelClip(*this, freezeSound);
}

void Level157::CarPressed() {
  // No drive can start during a freeze, so isFrozen is settled when the animation is chosen below.
  if (t) return;
  PlayLevelClip(*this, carSound);
  if (ButtonExtended* c = car.get())
    if (auto* animator = c->getComponent<engine::Animator>()) animator->play(isFrozen ? "anim_frozen" : "anim");
}

void Level157::StopCarSound() { StopLevelClip(*this, carSound); }

void Level157_car::Win() {
  // The win is shown inside the car's parent rather than the car; a car without a parent shows
  // nothing.
  if (engine::GameObject* parent = gameObject().parent()) LevelEffects::WinInside(LevelEffects::correctPrefab(), *parent);
}

void Level157_car::Lose() {
  if (engine::GameObject* parent = gameObject().parent()) LevelEffects::ShowInside(LevelEffects::wrongPrefab(), *parent);
}

void Level157_car::StopCarSound() { StopLevelClip(*this, carSound); }

void register_level157(engine::TypeRegistry& r) {
  r.type<Level157>("Level157")
      .field("carSound", &Level157::carSound)
      .field("freezeSound", &Level157::freezeSound)
      .field("cloud", &Level157::cloud)
      .field("lakeNormal", &Level157::lakeNormal)
      .field("lakeFrozen", &Level157::lakeFrozen)
      .field("car", &Level157::car)
      .field("isFrozen", &Level157::isFrozen)
      .method("StopCarSound", &Level157::StopCarSound);
  r.type<Level157_car>("Level157_car")
      .field("carSound", &Level157_car::carSound)
      .method("Win", &Level157_car::Win)
      .method("Lose", &Level157_car::Lose)
      .method("StopCarSound", &Level157_car::StopCarSound);
}
