/*
 * Checks when a requested scene load takes effect and what survives it. A request is only noted;
 * the switch comes late in a frame, after that frame's destruction, so each test asks, runs frames
 * and then looks. The Loads fixture records every sceneLoaded event, which makes the order of the
 * switches visible. Handles, not references, are used to ask whether an object of a scene that has
 * gone still exists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log/log.h"
#include "engine/scene/scene_fixture.h"

using namespace engine;
using probe::Keeper;
using probe::Probe;
using probe::Ticker;
using scenetest::must;
using scenetest::SceneFixture;

namespace {

// Asks for a load from inside Update and notes what it saw right after.
class AsksForLoad : public Component {
 public:
  void Update() override {
    // Update runs again each frame until the object dies, and one request is all the test wants.
    if (asked) return;
    asked = true;
    mgr->loadScene(target);
    *sceneRightAfter = mgr->activeSceneName();
  }
  SceneManager* mgr = nullptr;
  std::string target;
  std::string* sceneRightAfter = nullptr;  // outlives the scene
  bool asked = false;
};

struct Loads : SceneFixture {
  Loads() {
    mgr.sceneLoaded.addListener([this](Scene& s) { loaded.push_back(s.name()); });
  }
  // The ASSERT returns from this helper only, so after a failed load the calling test still runs
  // on.
  void open(const std::string& name) {
    mgr.loadScene(name);
    frame();
    ASSERT_EQ(mgr.activeSceneName(), name) << mgr.lastError();
  }
  std::vector<std::string> loaded;
};

TEST_F(Loads, ALoadAtOnceTakesEffectAtTheEndOfTheFrameNotInsideTheCaller) {
  open("plain");
  auto& asker = ctx.createObject("Asker").addComponent<AsksForLoad>();
  asker.mgr = &mgr;
  asker.target = "keep";
  std::string sceneRightAfter;
  asker.sceneRightAfter = &sceneRightAfter;
  // Taken while the object is alive. After the switch the reference asker is dead, but a handle
  // can still be asked whether it is empty.
  Handle<GameObject> askerObject(asker.gameObject());
  frame();  // Start
  frame();  // Update asks; the switch follows this frame's destruction
  EXPECT_EQ(sceneRightAfter, "plain");
  EXPECT_TRUE(askerObject.empty());
  EXPECT_EQ(mgr.activeSceneName(), "keep");
  EXPECT_EQ(loaded, (std::vector<std::string>{"plain", "keep"}));
  EXPECT_TRUE(ctx.activeScene().find("Level"));
  EXPECT_FALSE(ctx.findScene("plain"));
}

TEST_F(Loads, ALoadAskedByAListenerOfAnObjectBeingDestroyedHappensThatFrame) {
  open("plain");
  GameObject& effect = ctx.createObject("Effect");
  Probe& p = effect.addComponent<Probe>();
  p.onDestroyed.addListener([this] { mgr.loadScene("keep"); });
  frame();
  ctx.destroy(effect);
  // destroy only marks the object, so nothing has happened yet. The next frame destroys it, the
  // listener asks for the load, and the switch still fits into that same frame because it comes
  // after destruction.
  EXPECT_EQ(mgr.activeSceneName(), "plain");
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "keep");
  EXPECT_EQ(loaded.back(), "keep");
}

TEST_F(Loads, AnInstanceIntoADeadSceneReadsEmptyWhileOtherStaticsKeepTheirValues) {
  open("keep");
  ASSERT_TRUE(Keeper::instance.get());
  EXPECT_EQ(Keeper::created.get(), 1);
  open("plain");
  EXPECT_TRUE(Keeper::instance.get().empty());
  EXPECT_EQ(Keeper::created.get(), 1);
  open("keep");  // a reload: a new instance, the counter goes on
  EXPECT_TRUE(Keeper::instance.get());
  EXPECT_EQ(Keeper::created.get(), 2);
  // The first get reads the static, which yields a handle, and the second gets the pointer from
  // that handle.
  EXPECT_EQ(must(Keeper::instance.get().get()).gameObject().scene(), &ctx.activeScene());
}

TEST_F(Loads, PersistentObjectsSurviveLoadsAndOwnedWorkDiesWithItsScene) {
  open("plain");
  GameObject& music = ctx.createObject("Music");
  Ticker& musicTicker = music.addComponent<Ticker>();
  ctx.dontDestroyOnLoad(music);
  GameObject& floorObject = must(ctx.activeScene().find("Floor"));
  Handle<GameObject> floor(floorObject);
  EXPECT_TRUE(floorObject.isStatic());
  EXPECT_EQ(floorObject.tag(), "Ground");
  bool ran = false;
  // The floor's Ticker owns this task. 0.05 seconds is three frames of 1/60, and the load of keep
  // destroys the owner in the first, so the task must be dropped before it is due.
  ctx.scheduler().after(floorObject.getComponent<Ticker>(), 0.05f, [&] { ran = true; });
  open("keep");
  open("plain");
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(ran);
  // The reloaded scene has a Floor of its own, but the handle belongs to the first one and does
  // not pass to its namesake.
  EXPECT_TRUE(floor.empty());
  EXPECT_TRUE(music.alive());
  EXPECT_GE(musicTicker.frames, 10);
  EXPECT_EQ(ctx.findObjectsOfType<Ticker>().size(), 2u);  // the music's and the new floor's
}

TEST_F(Loads, BackgroundLoadsStartedTogetherCompleteInOrderWhileTheOldSceneRuns) {
  open("plain");
  Ticker& ticker = must(must(ctx.activeScene().find("Floor")).getComponent<Ticker>());
  auto first = mgr.loadSceneAsync("keep");
  // Holding back the first load holds back the whole queue, which the frames below have to show.
  first->setAllowSceneActivation(false);
  auto missing = mgr.loadSceneAsync("absent");
  auto second = mgr.loadSceneAsync("menu");
  int before = ticker.frames;
  for (int i = 0; i < 20; ++i) {
    frame();
    // The pause gives the background work real time to finish, so a load that is still not done is
    // waiting and not merely slow.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(mgr.activeSceneName(), "plain");
  EXPECT_EQ(ticker.frames, before + 20);
  EXPECT_FALSE(first->isDone());
  EXPECT_FALSE(second->isDone());  // parsed, but it waits for the first

  first->setAllowSceneActivation(true);
  // The limit of 500 frames turns a load that never completes into a failed check instead of a
  // test that hangs.
  for (int i = 0; i < 500 && !second->isDone(); ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(first->failed());
  // A failure in the middle of the queue is kept on its own operation: the load after it still
  // completes, and no sceneLoaded event is recorded for it.
  EXPECT_TRUE(missing->failed());
  EXPECT_NE(missing->error().find("scenes/absent.json"), std::string::npos);
  EXPECT_TRUE(second->isDone());
  EXPECT_FALSE(second->failed()) << second->error();
  EXPECT_EQ(loaded, (std::vector<std::string>{"plain", "keep", "menu"}));
  EXPECT_EQ(mgr.activeSceneName(), "menu");
  EXPECT_EQ(ctx.scenes().size(), 2u);  // the persistent scene and menu
}

TEST_F(Loads, AMissingManagerComesFromItsTemplateOnlyWhenAbsent) {
  mgr.includeWhenAbsent("Managers", "managers");
  open("plain");
  Probe& m = must(must(ctx.activeScene().find("Managers")).getComponent<Probe>());
  EXPECT_EQ(m.text, "from the template");
  // This takes the object out of the active scene, which is why the lookup after the next load
  // finds no Managers there.
  ctx.dontDestroyOnLoad(m.gameObject());
  open("keep");  // the persistent one is there: none added
  EXPECT_FALSE(ctx.activeScene().find("Managers"));
  ctx.destroy(m.gameObject());
  frame();
  open("other");  // the scene brings its own
  // Exactly one Probe shows that the template was not added beside the scene's own.
  EXPECT_EQ(ctx.findObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(must(ctx.findObjectOfType<Probe>()).text, "from the scene");
}

}  // namespace

namespace {

// Leaving a scene starts nothing: an object of the old scene that asks for a
// load while it is destroyed by the switch is not obeyed.
TEST_F(Loads, ALoadAskedWhileTheOldSceneUnloadsIsIgnored) {
  open("plain");
  Probe& p = ctx.createObject("Effect").addComponent<Probe>();
  p.onDestroyed.addListener([this] { mgr.loadScene("menu"); });
  LogCapture log;
  // Here the switch itself destroys Effect, unlike the test above where destroy was called on it,
  // so the same kind of request is refused. The two frames that follow would reveal a request that
  // was only postponed.
  open("keep");
  frame();
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "keep");
  EXPECT_EQ(log.count("ignored"), 1);
}

}  // namespace
