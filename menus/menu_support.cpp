/*
 * Thin helpers through which the menus reach sound, analytics, texts and level flow. Each looks
 * its manager or service up at the time of the call and does without it when it is absent, so menu
 * code needs no null checks of its own. The level-complete screens leave through
 * openLevelAfterCurrent, which relies on currentLevelIsStoryLast.
 */
#include "menus/menu_support.h"

#include "core/audio_manager/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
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

void playClip(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (clip.empty()) return;
  AudioManager* am = AudioManager::instance();
  if (!am) return;
  am->Play(engine::AudioSystem::of(owner.context()).clip(clip.name), false);
}

void setLocalisedText(engine::Label* label, const char* key, std::string_view who) {
  if (!label) return;
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  if (it == texts.end()) {
    // The label is left untouched here, so its own text stays visible.
    engine::logWarning("{}: no text \"{}\" in {}", who, key, Strings::CurStringFileName());
    return;
  }
  Strings::SetText(*label, it->second);
}

bool currentLevelIsStoryLast() {
  GameManager* gm = GameManager::instance();
  if (!gm) return false;
  const auto& lists = Strings::levels();
  auto list = lists.find(gm->currentStory);
  // With 10 entries the last level is number 8, since 8 + 2 = 10. A story without a list counts as
  // not last.
  return list != lists.end() && static_cast<int>(list->second.size()) == gm->currentLevel() + 2;
}

void openLevelAfterCurrent() {
  GameManager* gm = GameManager::instance();
  if (!gm) {
    engine::logError("no game manager to open the next level");
    return;
  }
  // With those 10 entries, level 7 leads to 8, and level 8 leads to 0.
  gm->OpenLevel(currentLevelIsStoryLast() ? 0 : gm->currentLevel() + 1);
}

}  // namespace menu_support
