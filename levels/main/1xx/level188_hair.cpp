/*
 * Watches the hair's anchored position each frame and reacts to two distances: from its start,
 * which changes the picture, and from the canvas edges, which ends the level. Start must run
 * first, as it stores the transform, the start position and the image that Update uses. When
 * LevelDrops::FlyOffEdge reports that the hair has gone, Update sets moved and calls Win, which
 * swaps the baby's pictures and shows the win after a delay.
 */
#include "levels/main/1xx/level188_hair.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level188_Hair::Start() {
  rt = &transform();
  startPos = rt->anchoredPosition();
  img = getComponent<engine::Image>();
  if (!img) engine::logError("{}: the hair has no image", name());
  SceneRefs::Need(canvas, *this, "canvas");
}

void Level188_Hair::Update() {
  const engine::Vec2 p = rt->anchoredPosition();
  // The sprite name serves as the flag: once sprite2 is shown the test fails, so the sound plays
  // once and the old picture does not return. The distance is strict: with a threshold of 50 a
  // move by (30, 40) is exactly 50 and not enough, while (40, 40) is about 56.6 and is.
  if (img && img->sprite() != sprite2.name && (p - startPos).length() > distThreshold) {
    PlayLevelClip(*this, blinkSound);
    img->setSprite(sprite2.name);
  }
  // Placed after the picture change, so that can still happen during the flight, while the edge
  // test and Win are not repeated.
  if (moved) return;
  engine::GameObject* c = canvas.get();
  if (!c) return;
  if (!LevelDrops::FlyOffEdge(*rt, c->transform(), horizontalThreshold, verticalThreshold, kFlyBy, kFlySpeed))
    return;
  // The drag is switched off so that a finger still holding the hair does not pull against the
  // flight.
  if (auto* item = getComponent<DraggableItem>()) item->setEnabled(false);
  moved = true;
  Win();
}

// Has no guard of its own; moved in Update keeps it to one call from there, but it is also
// registered as a method.
void Level188_Hair::Win() {
  PlayLevelClip(*this, outSound);
  if (engine::GameObject* cry = SceneRefs::Need(bebeCry, *this, "bebeCry")) cry->setActive(false);
  if (engine::GameObject* happy = SceneRefs::Need(bebeHappy, *this, "bebeHappy")) happy->setActive(true);
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
  });
}

void register_level188_hair(engine::TypeRegistry& r) {
  // The pointers rt and img are left out, as Start finds them on the object itself.
  r.type<Level188_Hair>("Level188_Hair")
      .field("outSound", &Level188_Hair::outSound)
      .field("blinkSound", &Level188_Hair::blinkSound)
      .field("sprite2", &Level188_Hair::sprite2)
      .field("distThreshold", &Level188_Hair::distThreshold)
      .field("bebeCry", &Level188_Hair::bebeCry)
      .field("bebeHappy", &Level188_Hair::bebeHappy)
      .field("horizontalThreshold", &Level188_Hair::horizontalThreshold)
      .field("verticalThreshold", &Level188_Hair::verticalThreshold)
      .field("canvas", &Level188_Hair::canvas)
      .field("moved", &Level188_Hair::moved)
      .field("startPos", &Level188_Hair::startPos)
      .method("Win", &Level188_Hair::Win);
}
