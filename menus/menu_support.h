#pragma once

#include <string_view>

#include "core/audio_manager/sound_type.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
class Context;
class Label;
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
// A scene's own clip by asset name, once on the audio manager's pool; an
// empty name or no audio manager plays nothing.
void playClip(const engine::Component& owner, const engine::AudioClipRef& clip);
// The label shows the current language's text of key; without that text it
// keeps its own (English) one, and who logs a warning.
void setLocalisedText(engine::Label* label, const char* key, std::string_view who);
// Whether the current level is its story's last (its list has exactly
// currentLevel + 2 entries): the flow then goes to the start screen.
bool currentLevelIsStoryLast();
// The way on from the level-complete screens: the start screen after a
// story's last level, else the next level.
void openLevelAfterCurrent();

}  // namespace menu_support
