#pragma once

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tweener.h"

class TriggerEmitter;

namespace engine {
class Component;
class Image;
}  // namespace engine

// What the farm levels do alike with their pieces and with Emily's face.
struct EmilyPieces {
  // A used piece leaves play: its trigger raises nothing more and its drag
  // is dropped (Disable: a forced release, no way back).
  static void TakeOut(TriggerEmitter& piece);
  // TakeOut, then the piece moves onto the world point in seconds.
  static engine::tween::Tweener<engine::Vec3>& Deliver(TriggerEmitter& piece, engine::Vec3 to, float seconds);
  // Emily's face shows sprite; an empty face reference is logged.
  static void Face(const engine::Component& owner, const engine::Handle<engine::Image>& face,
                   const engine::SpriteRef& sprite);
};
