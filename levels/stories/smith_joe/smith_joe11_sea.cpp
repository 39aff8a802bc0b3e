/*
 * Shifts the image's UV rectangle sideways by speed times the frame's time, which keeps the pace
 * independent of frame rate.
 */
#include "levels/stories/smith_joe/smith_joe11_sea.h"

#include "engine/context/context.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/raw_image.h"

void SmithJoe11Sea::Update() {
  engine::RawImage* r = im.get();
  if (!r) return;
  engine::Rect uv = r->uvRect();
  // At speed 10 a 0.02 s frame adds 0.2.
  uv.x += speed * context().time().deltaTime;
  r->setUvRect(uv);
}

void register_smith_joe11_sea(engine::TypeRegistry& r) {
  r.type<SmithJoe11Sea>("SmithJoe11Sea").field("speed", &SmithJoe11Sea::speed).field("im", &SmithJoe11Sea::im);
}
