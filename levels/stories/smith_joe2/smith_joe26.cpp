/*
 * Runs a small puzzle on button presses: they open the car, then work the lid, and opening the lid
 * with the gas can on it sets off the ending. The can's trigger callbacks keep isGasOnLid up to
 * date, and only an opening press reads it. A jump tween then carries the can up, and its end
 * brings the explosion and the bats' fall. The bats bob without end until then, so that motion has
 * to be killed before they can drop.
 */
#include "levels/stories/smith_joe2/smith_joe26.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/explosion_fx.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

// Empty handles are left out and the field's order is kept, so two calls give equal lists as long
// as the same bats exist. The tween id relies on this.
std::vector<engine::GameObject*> SmithJoe26::Bats() const {
  std::vector<engine::GameObject*> out;
  for (const auto& b : bats)
    if (engine::GameObject* bat = b.get()) out.push_back(bat);
  return out;
}

void SmithJoe26::Start() {
  StorySound::Play(*this, yarasaAudio);
  engine::Random& random = context().random();
  const std::vector<engine::GameObject*> hanging = Bats();
  for (engine::GameObject* bat : hanging) {
    // The id is the bat list itself, so Landed can kill all the bobs with one call.
    auto& bob = engine::tween::anchorPosY(bat->transform(), 20, 1)
                    .setRelative()
                    .setLoops(-1, engine::tween::LoopType::Yoyo)
                    .setEase(engine::tween::Ease::InOutSine)
                    .setId(hanging);
    // One leg of the bob takes 1 s, so a start between 0 and 1 puts each bat somewhere on its
    // first leg and they don't swing in step.
    bob.goTo(random.range(0.0f, 1.0f), true);
  }
  if (TriggerEmitter* g = SceneRefs::Need(gas, *this, "gas")) {
    g->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "baggagelid")) isGasOnLid = true;
        },
        this);
    g->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "baggagelid")) isGasOnLid = false;
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Pressed(); }, this);
}

void SmithJoe26::Pressed() {
  StorySound::Play(*this, doorAudio);
  engine::Image* body = SceneRefs::Need(car, *this, "car");
  engine::GameObject* l = SceneRefs::Need(lid, *this, "lid");
  if (!body || !l) return;
  // The first press only opens the car; then the lid opens and closes by turns.
  if (body->sprite() != carOpen.name) {
    // The sprite doubles as the open flag, so a car that starts with this sprite goes straight to
    // the lid.
    body->setSprite(carOpen.name);
    return;
  }
  if (isLidOpen) {
    engine::tween::localRotate(l->transform(), {0, 0, 0}, 0.25f);
    isLidOpen = false;
    return;
  }
  engine::tween::localRotate(l->transform(), {0, 0, -40}, 0.25f);
  isLidOpen = true;
  // Read only as the lid opens. If press 2 opens it and the can is laid on it afterwards, nothing
  // happens until press 3 closes it and press 4 opens it again.
  if (TriggerEmitter* g = gas.get(); g && isGasOnLid) Launch(*g);
}

void SmithJoe26::Launch(TriggerEmitter& can) {
  StorySound::Play(*this, jumpAudio);
  // Without this the player could drag the can off its flight.
  if (auto* drag = can.getComponent<DraggableItem>()) drag->Disable();
  // Two full turns, 720 degrees, in the same 2 s as the jump.
  engine::tween::localRotate(can.transform(), {0, 0, -720}, 2, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(engine::tween::Ease::OutQuad);
  if (engine::GameObject* to = SceneRefs::Need(gasTargetPos, *this, "gasTargetPos"))
    engine::tween::singleJump(can.transform(), to->transform().anchoredPosition(), jumpHeight, 2).onComplete([this] {
      Landed();
    });
  if (ExplosionFX* fx = explosionFX.get()) fx->OnExploded.addListener([] {}, this);
  // Called at launch, so it depends neither on gasTargetPos nor on the jump's end. The blast comes
  // 2 s later, and the last bat is down by about 2.75 s.
  GameManager::WinGame(transform(), 4.5f);
}

void SmithJoe26::Landed() {
  StorySound::Play(*this, expAudio);
  if (TriggerEmitter* g = gas.get()) g->gameObject().setActive(false);
  if (ExplosionFX* fx = explosionFX.get()) fx->gameObject().setActive(true);
  const std::vector<engine::GameObject*> falling = Bats();
  // The bob would otherwise go on writing y against the fall.
  engine::tween::TweenSystem::of(context()).kill(falling);
  engine::Random& random = context().random();
  for (engine::GameObject* bat : falling) {
    engine::Transform* t = &bat->transform();
    // Each bat draws its own time, so they don't all hit the floor together. The lambda copies the
    // pointer t, which outlives the loop variable.
    engine::tween::anchorPosY(*t, floorY, random.range(0.5f, 0.75f)).onStart([t] {
      t->setLocalEulerAngles({0, 0, 180});  // upside down
    });
  }
}

// No LevelBase is named here: the class derives from Component directly and wins through
// GameManager.
void register_smith_joe26(engine::TypeRegistry& r) {
  r.type<SmithJoe26>("SmithJoe26")
      .field("expAudio", &SmithJoe26::expAudio)
      .field("yarasaAudio", &SmithJoe26::yarasaAudio)
      .field("doorAudio", &SmithJoe26::doorAudio)
      .field("jumpAudio", &SmithJoe26::jumpAudio)
      .field("jumpHeight", &SmithJoe26::jumpHeight)
      .field("gas", &SmithJoe26::gas)
      .field("gasTargetPos", &SmithJoe26::gasTargetPos)
      .field("btn", &SmithJoe26::btn)
      .field("car", &SmithJoe26::car)
      .field("carOpen", &SmithJoe26::carOpen)
      .field("lid", &SmithJoe26::lid)
      .field("isLidOpen", &SmithJoe26::isLidOpen)
      .field("isGasOnLid", &SmithJoe26::isGasOnLid)
      .field("explosionFX", &SmithJoe26::explosionFX)
      .field("bats", &SmithJoe26::bats)
      .field("floorY", &SmithJoe26::floorY);
}
