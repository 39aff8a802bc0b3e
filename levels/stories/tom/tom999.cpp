#include "levels/stories/tom/tom999.h"

#include "core/game_manager/game_manager.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"

// Wired as soon as the object exists, so a click in its first frame counts.
void Tom999::Awake() {
  engine::Button* b = button.get();
  if (!b) {
    engine::logError("{}: scene reference 'button' is missing", name());
    return;
  }
  b->onClick().addListener(
      [] {
        if (GameManager* gm = GameManager::instance()) gm->OpenLevel(0);
      },
      this);
}

void register_tom999(engine::TypeRegistry& r) { r.type<Tom999>("Tom999").field("button", &Tom999::button); }
