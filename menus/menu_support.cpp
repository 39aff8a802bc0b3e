#include "menus/menu_support.h"

#include "core/audio_manager/audio_manager.h"
#include "engine/context/context.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/services.h"

namespace menu_support {

void playSound(SoundType sound) {
  if (AudioManager* am = AudioManager::instance()) am->PlaySound(sound);
}

void logEvent(std::string_view name) {
  if (auto& analytics = engine::services().analytics) analytics->logEvent(name);
}

engine::SceneManager* sceneManager() {
  engine::Context* ctx = engine::Context::currentOrNull();
  return ctx ? ctx->system<engine::SceneManager>() : nullptr;
}

}  // namespace menu_support
