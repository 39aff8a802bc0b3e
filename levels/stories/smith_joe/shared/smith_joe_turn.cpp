/*
 * Makes a half turn about the figure's own up axis.
 */
#include "levels/stories/smith_joe/shared/smith_joe_turn.h"

#include "engine/math/math.h"
#include "engine/object/transform.h"

void SmithJoeTurn::FaceAbout(engine::Transform& t) {
  t.setRotation(engine::Quat::angleAxis(180, t.up()) * t.rotation());
}
