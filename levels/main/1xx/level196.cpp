/*
 * Plucks a flower's petals one per swipe, flipping the faces of a boy and a girl each time, and
 * ends with a swipe on hairLeaf. count is both the next petal's index and the gate: at kPetals the
 * flower stops answering and hairLeaf, switched off in Start, is switched on. Its swipe then sets
 * both faces to 1 and wins.
 */
#include "levels/main/1xx/level196.h"

#include <cmath>

#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void Level196::Start() {
  if (SwipeableItem* hair = SceneRefs::Need(hairLeaf, *this, "hairLeaf")) {
    hair->setEnabled(false);
    hair->onSwiped.addListener([this] { HairSwiped(); }, this);
  }
  if (SwipeableItem* flower = SceneRefs::Need(daisy, *this, "daisy"))
    flower->onSwiped.addListener([this] { DaisySwiped(); }, this);
}

void Level196::DaisySwiped() {
  if (count >= kPetals) return;
  const int n = count;
  // Petals leave one after another, clockwise from straight up.
  const float a = (static_cast<float>(n) * 45.0f + 90.0f) * kDegToRad;
  // For n = 0 the angle is 90 degrees and the direction (0, 1), straight up; n = 1 gives 135
  // degrees and about (0.71, 0.71), up and right. The minus on the cosine makes the turn
  // clockwise.
  if (n < static_cast<int>(leaves.size()))
    if (engine::GameObject* petal = SceneRefs::Need(leaves[static_cast<std::size_t>(n)], *this, "leaves"))
      Fly(*petal, {-std::cos(a), std::sin(a)});
  engine::Image* b = SceneRefs::Need(boy, *this, "boy");
  engine::Image* g = SceneRefs::Need(girl, *this, "girl");
  const int boyFace = b ? FaceOf(*b, botSprite) : 0;
  // The sound goes with the face about to be shown: the laugh from 0 to 1, the leaf from 1 to 0. A
  // missing boy counts as 0.
  PlayLevelClip(*this, boyFace == 0 ? laughSound : leafSound);
  ShowFace(b, botSprite, 1 - boyFace);
  if (g) ShowFace(g, girlSprite, 1 - FaceOf(*g, girlSprite));
  ++count;
  if (count == kPetals)
    if (SwipeableItem* hair = SceneRefs::Need(hairLeaf, *this, "hairLeaf")) hair->setEnabled(true);
}

void Level196::HairSwiped() {
  SwipeableItem* hair = hairLeaf.get();
  // The leaf is switched off further down, so a second swipe cannot win twice.
  if (!hair || !hair->enabled()) return;
  Fly(hair->gameObject(), {std::cos(45 * kDegToRad), std::sin(45 * kDegToRad)});
  PlayLevelClip(*this, leafSound);
  PlayLevelClip(*this, girlLaughSound);
  hair->setEnabled(false);
  ShowFace(boy.get(), botSprite, 1);
  ShowFace(girl.get(), girlSprite, 1);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level196::Fly(engine::GameObject& petal, engine::Vec2 direction) {
  // Callers pass a direction of length 1, so each flight is kFlyDistance long.
  engine::tween::anchorPos(petal.transform(), direction * kFlyDistance, kFlySeconds).setRelative().setTarget(&petal);
  if (auto* img = petal.getComponent<engine::Image>())
    engine::tween::color(*img, engine::Color{1, 1, 1, 0}, kFlySeconds).setTarget(&petal);
}

// A sprite other than the second counts as 0, so an unknown picture flips to 1 first.
int Level196::FaceOf(const engine::Image& face, const std::vector<engine::SpriteRef>& sprites) {
  return sprites.size() > 1 && face.sprite() == sprites[1].name ? 1 : 0;
}

void Level196::ShowFace(engine::Image* face, const std::vector<engine::SpriteRef>& sprites, int index) {
  // A list too short for the index leaves the picture as it is.
  if (face && index < static_cast<int>(sprites.size())) face->setSprite(sprites[static_cast<std::size_t>(index)].name);
}

void register_level196(engine::TypeRegistry& r) {
  r.type<Level196>("Level196")
      .field("leafSound", &Level196::leafSound)
      .field("laughSound", &Level196::laughSound)
      .field("girlLaughSound", &Level196::girlLaughSound)
      .field("daisy", &Level196::daisy)
      .field("hairLeaf", &Level196::hairLeaf)
      .field("leaves", &Level196::leaves)
      .field("boy", &Level196::boy)
      .field("girl", &Level196::girl)
      .field("botSprite", &Level196::botSprite)
      .field("girlSprite", &Level196::girlSprite)
      .field("count", &Level196::count);
}
