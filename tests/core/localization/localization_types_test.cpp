/*
 * Loads a small JSON scene by type name and checks that its localization components do their work
 * on their own. The fixture writes the scene into a temporary assets folder and fills one type
 * registry, engine types first. The scene test then sets the language, hands that registry to a
 * scene manager, runs frames and reads the results back from the objects. The same registry later
 * calls component methods by name.
 */
#include "core/localization/localization_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/localization/localize_level.h"
#include "core/localization/localize_me.h"
#include "core/localization/localize_sprite.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_library.h"
#include "tests/core/localization/localized_fixture.h"

namespace {

// Starting values differ from the expected Turkish ones, so a component that did nothing is
// noticed: Sign_tr starts inactive, and Arrow starts at x 1 while Place_tr is at 30. References
// are written as object paths, with the parent's name in front for a child.
const char* kScene = R"({"objects": [
  {"name": "Question", "components": [
    {"type": "Label", "text": "scene", "font": "Scene Font"},
    {"type": "LocalizeMe", "itemType": "question"}]},
  {"name": "Title", "components": [{"type": "Label", "text": "LEVEL 1"}, {"type": "TitleAutoRename"}]},
  {"name": "Flag", "components": [
    {"type": "Image", "sprite": "scene_pic"},
    {"type": "LocalizeSprite", "sprites": {"EN": "flag_en", "TR": "flag_tr"}, "setNativeSize": true}]},
  {"name": "Signs", "children": [{"name": "Sign_en"}, {"name": "Sign_tr", "active": false}]},
  {"name": "Place_tr", "transform": {"position": [30, 40]}},
  {"name": "Arrow", "transform": {"position": [1, 2]}},
  {"name": "Localize", "components": [{"type": "LocalizeLevel",
    "activateItems": [{"EN": "Signs/Sign_en", "TR": "Signs/Sign_tr", "AR": null}],
    "moveItems": [{"item": "Arrow", "pos": {"EN": null, "TR": "Place_tr"}}]}]}
]})";

// The component on the object at path; a missing one fails the test.
template <class T>
T& component(const char* path) {
  // Searches the current context, so the fixture's context must be the current one. A missing
  // object and a missing component both end in the throw, because a function returning a reference
  // cannot use googletest's ASSERT macros, which need a void return.
  engine::GameObject* g = engine::Context::current().find(path);
  T* t = g ? g->getComponent<T>() : nullptr;
  if (!t) throw std::runtime_error(std::string("nothing at ") + path);
  return *t;
}

class LocalizationTypes : public core_test::LocalizedTest {
 protected:
  void SetUp() override {
    LocalizedTest::SetUp();
    std::filesystem::create_directories(tmp.path() / "assets" / "scenes");
    std::filesystem::create_directories(tmp.path() / "assets" / "templates");
    // The folders must exist by now, since a file stream does not create them and would fail
    // silently. The temporary stream closes at the end of the statement, so the file is complete
    // before a test loads it.
    std::ofstream(tmp.path() / "assets" / "scenes" / "localized.json") << kScene;
    engine::registerEngineTypes(*types);
    registerLocalizationTypes(*types);
  }
  // Shared with the scene manager, while the test keeps its own hold for calls by name. googletest
  // builds a new fixture for each test, so registrations do not carry over.
  std::shared_ptr<engine::TypeRegistry> types = std::make_shared<engine::TypeRegistry>();
};

TEST_F(LocalizationTypes, EveryTypeIsRegistered) {
  EXPECT_NE(types->findEnum("Language"), nullptr);
  EXPECT_NE(types->findEnum("ItemType"), nullptr);
  for (const char* name : {"LocalizeMe", "MoveItem", "LocalizeLevel", "LocalizeSprite",
                           "TitleAutoRename", "ListOfStr"})
    EXPECT_NE(types->find(name), nullptr) << name;
  engine::TypeRegistry again;
  again.enumeration<Language>("Language");
  EXPECT_NO_THROW(registerLocalizationTypes(again)) << "a Language registered elsewhere is taken";
}

TEST_F(LocalizationTypes, ASceneOfThemLocalisesItselfWhenLoaded) {
  hubAt(Language::TR, 1);
  // The two widths, 200 and 10, let the later size check tell whether the flag took its size from
  // the Turkish sprite or kept that of the scene's picture.
  engine::SpriteLibrary::define("flag_tr", {200, 100});
  engine::SpriteLibrary::define("scene_pic", {10, 10});
  auto& mgr = ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{tmp.path() / "assets"}, types);
  mgr.loadScene("localized");
  frames(2);
  ASSERT_EQ(mgr.activeSceneName(), "localized") << mgr.lastError();

  auto& question = component<engine::Label>("Question");
  EXPECT_EQ(question.text(), "Hangisi daha ağır?");
  EXPECT_EQ(question.font(), "Tr Regular");
  EXPECT_EQ(component<engine::Label>("Title").text(), "LEVEL 1");
  auto& flag = component<engine::Image>("Flag");
  EXPECT_EQ(flag.sprite(), "flag_tr");
  EXPECT_FLOAT_EQ(flag.transform().sizeDelta().x, 200);
  auto& level = component<LocalizeLevel>("Localize");
  ASSERT_EQ(level.activateItems.size(), 1u);
  engine::GameObject* en = level.activateItems[0][Language::EN].get();
  engine::GameObject* tr = level.activateItems[0][Language::TR].get();
  ASSERT_TRUE(en && tr);
  EXPECT_TRUE(tr->activeSelf()) << "the references were set before it was created";
  EXPECT_FALSE(en->activeSelf());
  EXPECT_FALSE(level.activateItems[0].at(Language::AR)) << "null is an empty entry";
  ASSERT_EQ(level.moveItems.size(), 1u);
  ASSERT_TRUE(level.moveItems[0].item);
  EXPECT_FLOAT_EQ(level.moveItems[0].item->transform().position().x, 30);

  // The map held three keys before this call, with AR empty. It drops to two because Signs has no
  // child for AR.
  EXPECT_TRUE(types->call(level, "AutoFindOthers"));
  EXPECT_EQ(level.activateItems[0].size(), 2u) << "EN and TR found by name";

  ASSERT_TRUE(Strings::curLang(Language::EN));
  EXPECT_EQ(question.text(), "Which one is heavier?");
  // Spoils the text first, so that the check after the call can only pass if SetText wrote it
  // again.
  question.setText("changed");
  EXPECT_TRUE(types->call(component<LocalizeMe>("Question"), "SetText"));
  EXPECT_EQ(question.text(), "Which one is heavier?");
}

}  // namespace
