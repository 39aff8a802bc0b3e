// The one set-up the app and the harness share: every system reads the one
// asset folder, modules register after the core in their order, and their
// install runs once their types are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/bootstrap/bootstrap.h"
#include "core/menu_links.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/object/component.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/font_library.h"
#include "engine/ui/sprite_library.h"
#include "support/game_harness.h"

namespace {

class ProbeLevel : public engine::Component {};

void registerProbe(engine::TypeRegistry& r) { r.type<ProbeLevel>("ProbeLevel"); }

struct LateRating : RemoteSettingsLink {
  int rateAfterLevel() const override { return 9; }
};
void installLateRating(engine::Context&) { MenuLinks::current().remoteSettings = std::make_shared<LateRating>(); }

size_t indexOf(const engine::TypeRegistry& r, const std::string& name) {
  const auto& t = r.types();
  return static_cast<size_t>(std::find_if(t.begin(), t.end(), [&](const auto& i) { return i->name == name; }) - t.begin());
}

TEST(Bootstrap, TheHarnessGameReadsSpritesFontsAndSoundsFromItsOneAssetFolder) {
  harness::Game game;
  EXPECT_EQ(engine::SpriteLibrary::root(), game.assetsFolder());
  EXPECT_EQ(engine::AudioSystem::of(game.ctx()).assetRoot(), game.assetsFolder());
  // The shipped font table, not the fallback alone.
  EXPECT_TRUE(engine::FontLibrary::of(game.ctx()).has("Noto Sans Arabic"));
}

TEST(Bootstrap, ModulesRegisterAfterTheCoreAndInstallOnceRegistered) {
  harness::TempFolder data("data");
  engine::Context ctx;
  GameSystems game = setUpGame(ctx, {.assets = harness::gameAssetsDir(),
                                     .data = data.path(),
                                     .modules = {{.name = "probe", .registerTypes = registerProbe, .install = installLateRating}}});
  ASSERT_TRUE(game.types && game.scenes && game.input && game.audio);
  ASSERT_TRUE(game.types->find("ProbeLevel"));
  EXPECT_GT(indexOf(*game.types, "ProbeLevel"), indexOf(*game.types, "GameManager"));
  EXPECT_EQ(ctx.system<engine::SceneManager>(), game.scenes);
  EXPECT_EQ(MenuLinks::remote().rateAfterLevel(), 9);
}

}  // namespace
