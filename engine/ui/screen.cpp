/*
 * Keeps a screen size per context, starting from the defaults. Setting replaces both sides
 * together; if either is not positive, it logs a warning and leaves the old size.
 */
#include "engine/ui/screen.h"

#include "engine/context/context_static.h"
#include "engine/log/log.h"

namespace engine {

namespace {
struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};
const ContextStatic<ScreenSize> screenSize;
}  // namespace

int Screen::width() { return screenSize.get().width; }
int Screen::height() { return screenSize.get().height; }

void Screen::setSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    logWarning("refused a screen size of {} x {}", width, height);
    return;
  }
  screenSize.get() = {width, height};
}

}  // namespace engine
