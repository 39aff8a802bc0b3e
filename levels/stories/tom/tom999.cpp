#include "levels/stories/tom/tom999.h"

#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"

// Wired as soon as the object exists, so a click in its first frame counts.
void Tom999::Awake() {
  SceneRefs::OnClick(button, *this, "button", [](engine::Button&) {
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(0);
  });
}

void register_tom999(engine::TypeRegistry& r) { r.type<Tom999>("Tom999").field("button", &Tom999::button); }
