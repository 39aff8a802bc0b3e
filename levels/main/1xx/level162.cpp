/*
 * Checks four figures against left and right limits each frame and plays the closing animation
 * when both big ones have left. Update asks Out about each figure whose flag is not yet set; Out
 * sends it away and reports success, and Update then sets the flag and either frees a big figure
 * or tests for the end. The animation calls the public sound and win methods.
 */
#include "levels/main/1xx/level162.h"

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level162::Start() { PlayLevelClip(*this, sound1); }

bool Level162::Out(engine::GameObject* figure, bool left) {
  if (!figure) return false;
  const float x = figure->transform().anchoredPosition().x;
  // The limit itself still counts as inside: with leftOutPos at -300, a figure at -300 stays and
  // one at -301 goes.
  if (left ? x >= leftOutPos : x <= rightOutPos) return false;
  // Dragging ends before the flight starts, so the player cannot hold the figure back while it
  // flies.
  if (auto* item = figure->getComponent<DraggableItem>()) item->Disable();
  // The sign picks the side: -500 for the left and 500 for the right, at speed 100.
  LevelDrops::FlyOut(figure->transform(), true, left ? -kFlyBy : kFlyBy, kFlySpeed);
  PlayLevelClip(*this, outSCreenSound);
  return true;
}

void Level162::Update() {
  auto freeBig = [](const engine::Handle<engine::GameObject>& big) {
    if (engine::GameObject* g = big.get())
      if (auto* item = g->getComponent<DraggableItem>()) item->Enable();
  };
  auto bothOut = [this] {
    if (auto* animator = getComponent<engine::Animator>())
      animator->play("anim");
    else
      engine::logError("{}: no animator to play 'anim' on", name());
  };
  // The flag is tested before Out is called, so a figure that has left is not sent off again or
  // its sound repeated.
  if (!leftSmallOut && Out(leftSmall.get(), true)) {
    freeBig(leftBig);
    leftSmallOut = true;
  }
  if (!rightSmallOut && Out(rightSmall.get(), false)) {
    freeBig(rightBig);
    rightSmallOut = true;
  }
  if (!leftBigOut && Out(leftBig.get(), true)) {
    leftBigOut = true;
    // The big figure that leaves second starts the animation. If both go in one frame, this test
    // still finds rightBigOut false and the right side's test below finds leftBigOut true, so it
    // plays once.
    if (rightBigOut) bothOut();
  }
  if (!rightBigOut && Out(rightBig.get(), false)) {
    rightBigOut = true;
    if (leftBigOut) bothOut();
  }
}

void Level162::PlaySound() { PlayLevelClip(*this, sound3); }
void Level162::PlayRahat() { PlayLevelClip(*this, sound2); }
void Level162::Win() { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); }

void register_level162(engine::TypeRegistry& r) {
  r.type<Level162>("Level162")
      .field("outSCreenSound", &Level162::outSCreenSound)
      .field("sound1", &Level162::sound1)
      .field("sound2", &Level162::sound2)
      .field("sound3", &Level162::sound3)
      .field("leftOutPos", &Level162::leftOutPos)
      .field("rightOutPos", &Level162::rightOutPos)
      .field("leftSmallOut", &Level162::leftSmallOut)
      .field("rightSmallOut", &Level162::rightSmallOut)
      .field("leftBigOut", &Level162::leftBigOut)
      .field("rightBigOut", &Level162::rightBigOut)
      .field("leftBig", &Level162::leftBig)
      .field("leftSmall", &Level162::leftSmall)
      .field("rightBig", &Level162::rightBig)
      .field("rightSmall", &Level162::rightSmall)
      .method("PlaySound", &Level162::PlaySound)
      .method("PlayRahat", &Level162::PlayRahat)
      .method("Win", &Level162::Win);
}
