/*
 * Marks the object's transform as a rectangle, finds its canvas and keeps non-finite colours out.
 */
#include "engine/ui/graphic.h"

#include "engine/log/log.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Awake() { transform().setIsRect(true); }

// Does not stop at the first match, so the outermost canvas wins; null if there is none.
Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  for (GameObject* g = &gameObject(); g; g = g->parent())
    if (Canvas* c = g->getComponent<Canvas>()) found = c;
  return found;
}

void Graphic::setColor(Color c) {
  if (!isFinite(c.r) || !isFinite(c.g) || !isFinite(c.b) || !isFinite(c.a)) {
    logWarning("refused a non-finite colour on '{}'", name());
    return;
  }
  color_ = c;
}

void Graphic::setAlpha(float a) {
  Color c = color_;
  c.a = a;
  // A non-finite alpha is refused there, leaving the whole colour unchanged.
  setColor(c);
}

}  // namespace engine
