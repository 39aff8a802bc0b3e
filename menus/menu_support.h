#pragma once

#include <string_view>

#include "core/audio_manager/sound_type.h"

namespace engine {
class Context;
class SceneManager;
}  // namespace engine

// Small calls the menus share.
namespace menu_support {

// A named sound of the audio manager, when there is one.
void playSound(SoundType sound);
// An event of the analytics service, when there is one.
void logEvent(std::string_view name);
// The context's scene manager, or null.
engine::SceneManager* sceneManager();

}  // namespace menu_support
