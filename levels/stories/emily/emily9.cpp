/*
 * Paces three animals from side to side and drops each into the first open trapdoor it walks over.
 * Button presses reach Toggle, which flips buttonsStates; Update walks every animal that has not
 * fallen, and Walk asks PitUnder about those same states. A fall clears the animal's handle, so it
 * happens once per animal, and Drop then animates it. The landing callback decides the outcome: a
 * wrong pit leads to Res, and the third animal in its own pit wins.
 */
#include "levels/stories/emily/emily9.h"

#include "core/components/button_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Emily9::Start() {
  std::vector<ButtonExtended*> switches = SceneRefs::NeedAll(buttons, *this, "buttons");
  // The index is captured because it ties switch i to state, lever and platform i; an empty entry
  // is skipped without shifting the others.
  for (size_t i = 0; i < switches.size(); ++i)
    if (switches[i]) switches[i]->onPress().addListener([this, i] { Toggle(i); }, this);
}

void Emily9::Toggle(size_t i) {
  // buttonsStates sets the range of working switches; levers and platforms may be shorter, and
  // then only the state changes.
  if (i >= buttonsStates.size()) return;
  StorySound::Play(*this, switchAudio);
  const bool open = !buttonsStates[i];
  buttonsStates[i] = open;
  if (i < levers.size())
    if (engine::GameObject* lever = levers[i].get()) lever->transform().setLocalEulerAngles({0, 0, open ? -45.0f : 45.0f});
  if (i < platforms.size())
    if (engine::GameObject* door = platforms[i].get()) door->transform().setLocalEulerAngles({0, 0, open ? 90.0f : 0.0f});
}

void Emily9::Update() {
  Walk(cow, cowDir, Middle);
  Walk(sheep1, sheep1Dir, Left);
  Walk(sheep2, sheep2Dir, Left);
}

void Emily9::Walk(engine::Handle<engine::GameObject>& animal, float& dir, Pit own) {
  engine::GameObject* a = animal.get();
  if (!a) return;
  engine::Transform& t = a->transform();
  engine::Vec2 p = t.anchoredPosition();
  // The direction is set from the side reached, not flipped, so an animal that overshoots the edge
  // by a step still turns inward and cannot jitter there.
  if (p.x >= posMax) {
    dir = -1;
    t.setLocalScale({1, 1, 1});
  } else if (p.x <= -posMax) {
    dir = 1;
    t.setLocalScale({-1, 1, 1});
  }
  p.x += dir * moveSpeed * context().time().deltaTime;
  t.setAnchoredPosition(p);
  // Tested after the move, so the fall starts from the position just set.
  const Pit pit = PitUnder(p.x);
  if (pit == None) return;
  // Clearing the level's handle stops Update from walking the animal sideways while it falls; the
  // pointer a still serves the Drop call.
  animal.reset();
  Drop(*a, pit == own);
}

// The bounds are strict and leave solid ground between the doors: x = -150 returns None even with
// all three open, while x = -201 falls if the left one is.
Emily9::Pit Emily9::PitUnder(float x) const {
  auto open = [this](int i) { return static_cast<size_t>(i) < buttonsStates.size() && buttonsStates[static_cast<size_t>(i)]; };
  if (open(Left) && x < -200) return Left;
  if (open(Middle) && x > -100 && x < 100) return Middle;
  if (open(Right) && x > 200) return Right;
  return None;
}

void Emily9::Drop(engine::GameObject& animal, bool right) {
  engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(&animal));
  StorySound::Play(*this, fallAudio);
  engine::tween::anchorPosY(animal.transform(), kPitY, kFallSeconds);
  // Counted as the fall begins but judged when it ends, so an animal still in the air is already
  // included.
  if (right) ++count;
  engine::tween::rotate(animal.transform(), {0, 0, -360}, kFallSeconds, engine::tween::RotateMode::WorldAxisAdd)
      .onComplete([this, right] {
        // No animal owns the right pit, so a fall there always takes this branch.
        if (!right) {
          Res();
          return;
        }
        // Two falls may end with the count complete: the first one wins.
        if (count != kAnimals || over) return;
        over = true;
        GameManager::WinGame(transform(), kWinAfter);
      });
}

void Emily9::Res() { StoryEnd::Reload(over, gameObject()); }

// buttonsStates is a scene field too, but Start does not pose anything from it: a door that begins
// open must be placed that way, with its lever.
void register_emily9(engine::TypeRegistry& r) {
  r.type<Emily9>("Emily9")
      .field("switchAudio", &Emily9::switchAudio)
      .field("fallAudio", &Emily9::fallAudio)
      .field("posMax", &Emily9::posMax)
      .field("cow", &Emily9::cow)
      .field("sheep1", &Emily9::sheep1)
      .field("sheep2", &Emily9::sheep2)
      .field("buttons", &Emily9::buttons)
      .field("levers", &Emily9::levers)
      .field("platforms", &Emily9::platforms)
      .field("buttonsStates", &Emily9::buttonsStates)
      .field("moveSpeed", &Emily9::moveSpeed);
}
