/*
 * Accepts a new UV rectangle when its four numbers are finite; otherwise warns and keeps the old
 * one.
 */
#include "engine/ui/raw_image.h"

#include "engine/log/log.h"

namespace engine {

void RawImage::setUvRect(Rect r) {
  if (!isFinite(r.x) || !isFinite(r.y) || !isFinite(r.width) || !isFinite(r.height)) {
    logWarning("refused a non-finite UV rectangle on '{}'", name());
    return;
  }
  uvRect_ = r;
}

}  // namespace engine
