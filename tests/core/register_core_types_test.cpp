// Every core type is registered, and the game's shipped scenes and templates
// load with them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "core/audio_manager/audio_manager.h"
#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/game_manager/game_manager.h"
#include "core/register_core_types.h"
#include "engine/audio/audio_mixer.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "support/game_harness.h"

namespace {

// Fills a registry of its own, so the result depends on these two register calls and on nothing
// registered elsewhere.
TEST(CoreTypes, EveryCoreComponentIsRegisteredWithAFactory) {
  engine::TypeRegistry r;
  engine::registerEngineTypes(r);
  registerCoreTypes(r);
  // The list is kept by hand: a new core component is checked only once its name is added here.
  for (const char* name :
       {"GameManager", "AudioManager", "AudioSourcePooled", "AnimatorAudioPlayer", "NextLevelWhoosh", "AutoDestroySelf",
        "LevelBase", "LocalizeMe", "LocalizeLevel", "LocalizeSprite", "TitleAutoRename", "DraggableItem",
        "DraggableItemResetter", "TriggerEventSystem", "DraggableTrigger", "TriggerEmitter", "AnimationEventEmitter",
        "ExplosionFX", "ButtonExtended", "ButtonTrigger", "SwipeableItem", "RotateableItem", "PinchableItem",
        "ShakeDetector", "ScratchableItem", "Line", "Depth", "CanvasDepthSorter", "FollowRectTransform",
        "RawImageAnimator", "RandomShake", "DestroySelf"}) {
    const engine::TypeInfo* t = r.find(name);
    ASSERT_TRUE(t) << name;
    // Fatal, because the next line calls the factory.
    ASSERT_TRUE(t->create) << name;
    // Makes an object and asks the same entry whether it is of its type, which catches a name
    // registered with another class's factory.
    EXPECT_TRUE(t->isInstance(*t->create())) << name;
  }
  for (const char* e : {"Story", "Language", "SoundType"}) EXPECT_TRUE(r.findEnum(e)) << e;
}

TEST(CoreTypes, TheShippedScenesLoadAndTheManagersCarryTheirData) {
  // The game's own assets only.
  harness::Game game({.assetLayers = {}});
  for (const auto& entry : std::filesystem::directory_iterator(harness::gameAssetsDir() / "scenes")) {
    // The name without its extension. Its last character decides below, so Tom100 is passed over
    // and a scene whose name ends in a letter is loaded.
    std::string name = entry.path().stem().string();
    // Level scenes ("Tom100") need their pack's types: their packs' tests load them.
    if (std::isdigit(static_cast<unsigned char>(name.back()))) continue;
    game.loadScene(name);
    EXPECT_EQ(game.activeScene(), name) << game.scenes().lastError();
  }
  GameManager& gm = game.gameManager();
  EXPECT_EQ(gm.correctPrefab.name, "correct_effect");
  EXPECT_EQ(gm.wrongPrefab.name, "wrong_effect");
  // One bold font per language, so a language added to the game needs its entry in the shipped
  // data too.
  EXPECT_EQ(gm.fontsBold.size(), static_cast<size_t>(kLanguageCount));
  EXPECT_EQ(gm.fontsregular.at(Language::AR), "Noto Sans Arabic");
  ASSERT_TRUE(gm.soundMixer);
  AudioManager* am = AudioManager::instance();
  ASSERT_TRUE(am);
  ASSERT_TRUE(am->masterMixer);
  // Both managers must point at the same group for sounds.
  EXPECT_EQ(am->soundGroup, gm.soundMixer);
  // Only the return value counts: it tells whether the mixer has a parameter of that name. The
  // level read into db is not checked.
  float db = 1;
  EXPECT_TRUE(am->masterMixer->getFloat("musicvol", db));
  EXPECT_TRUE(am->masterMixer->getFloat("soundvol", db));

  for (const auto& t : {gm.correctPrefab, gm.wrongPrefab}) {
    // Asks for the AutoDestroySelf of the new object, so both effect templates must carry one. No
    // parent is given, and the effect must then stand at the top level.
    auto& effect = game.scenes().instantiate<AutoDestroySelf>(t);
    EXPECT_EQ(effect.gameObject().parent(), nullptr);
  }
  // Checked only for loading without an exception, and its contents are not looked at.
  EXPECT_NO_THROW(game.scenes().instantiate(engine::TemplateRef{"level_chrome"}));
}

}  // namespace
