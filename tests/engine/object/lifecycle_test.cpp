/*
 * Pins down when a component's hooks run, by logging them and comparing the log between steps.
 * Adding a component to an active object runs Awake and OnEnable at once, while Start and the
 * per-frame hooks wait for a step. Destruction takes effect at the end of a frame, whereas
 * unloading a scene takes effect at once. Handles are used to watch this, because they read empty
 * after the object is gone, when a plain reference would dangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/context.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records every hook it sees as "<tag>:<hook>".
class Recorder : public Component {
 public:
  // Takes a pointer to the test's own log, so that entries can still be read after the component
  // is destroyed.
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

 private:
  void note(const char* hook) { log_->push_back(tag_ + ":" + hook); }
  std::vector<std::string>* log_;
  std::string tag_;
};

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  std::vector<std::string> log;  // outlives the context, whose teardown still logs
  Context ctx;
  GameObject& g = ctx.createObject("A");
  Handle<GameObject> handle(g);
  g.addComponent<Recorder>(&log, "a");
  // Both hooks ran inside addComponent, before any frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

  ctx.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

  log.clear();
  ctx.destroy(g);
  EXPECT_TRUE(log.empty()) << "destruction is deferred to the end of the frame";
  // The reference may be used only up to the next step, which ends the object's life; after that
  // the handle is asked instead.
  EXPECT_TRUE(g.alive());
  EXPECT_NE(g.getComponent<Recorder>(), nullptr) << "still reachable until the end of the frame";
  ctx.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}))
      << "once destruction is requested the object gets no more per-frame calls";
  EXPECT_FALSE(handle);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  std::vector<std::string> log;  // outlives the context, whose teardown still logs
  Context ctx;
  struct Spawner : Component {
    std::vector<std::string>* log;
    bool done = false;
    explicit Spawner(std::vector<std::string>* l) : log(l) {}
    void Update() override {
      // Update runs again in the second step, and without this flag it would add a second recorder
      // there.
      if (done) return;
      done = true;
      gameObject().addComponent<Recorder>(log, "late");
    }
  };
  GameObject& g = ctx.createObject("A");
  g.addComponent<Spawner>(&log);
  // The recorder is created and enabled at once, but its Start, Update and LateUpdate do not join
  // the frame that is already running.
  ctx.step(kFrame);  // Spawner starts and adds the recorder in its Update
  EXPECT_EQ(log, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  ctx.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start", "late:Update",
                                           "late:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedAtFirstActivation) {
  std::vector<std::string> log;  // outlives the context, whose teardown still logs
  Context ctx;
  GameObject& parent = ctx.createObject("Parent");
  // Must come before the component is added: the child is then inactive through its parent from
  // the start, and even Awake is held back.
  parent.setActive(false);
  GameObject& child = ctx.createObject("Child", &parent);
  child.addComponent<Recorder>(&log, "c");
  ctx.step(kFrame);
  ctx.step(kFrame);
  EXPECT_TRUE(log.empty()) << "nothing runs for an object hidden since load";

  // Activation reaches down to the child and runs the delayed Awake and OnEnable immediately;
  // Start still waits for the step.
  parent.setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  ctx.step(kFrame);
  EXPECT_EQ(log.at(2), "c:Start");

  log.clear();
  // No step lies between the two calls, so both hooks come from setActive itself.
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"})) << "Awake runs once only";
}

TEST(Lifecycle, DisabledComponentStartsWhenEnabled) {
  std::vector<std::string> log;  // outlives the context, whose teardown still logs
  Context ctx;
  GameObject& g = ctx.createObject("A");
  auto& r = g.addComponent<Recorder>(&log, "r");
  // The component was enabled when added, so switching it off runs OnDisable straight away. It
  // happens before the first frame, so Start is put off until the component is enabled again.
  r.setEnabled(false);
  ctx.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  r.setEnabled(true);
  ctx.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start",
                                           "r:Update", "r:LateUpdate"}));
}

TEST(Lifecycle, ObjectDestroyedDuringItsCreationNeverStartsOrUpdates) {
  std::vector<std::string> log;  // outlives the context, whose teardown still logs
  Context ctx;
  struct SelfDestruct : Component {
    void Awake() override { context().destroy(gameObject()); }
  };
  // The object is held while its components are added and let go by release, so the request to
  // destroy it falls within its creation.
  GameObject& g = ctx.createHeldObject("Doomed");
  g.addComponent<SelfDestruct>();
  g.addComponent<Recorder>(&log, "r");
  Handle<GameObject> h(g);
  ctx.release(g);
  ctx.step(kFrame);
  EXPECT_TRUE(h.empty());
  // Only Start and Update are ruled out; the log may hold other hooks, such as Awake.
  for (auto& line : log) {
    EXPECT_NE(line, "r:Start");
    EXPECT_NE(line, "r:Update");
  }
}

TEST(Lifecycle, HandlesReadEmptyAfterDestructionAndSceneUnload) {
  Context ctx;
  Scene& level = ctx.createScene("Level");
  GameObject& a = ctx.createObject("A", nullptr, &level);
  GameObject& child = ctx.createObject("Child", &a);
  struct Marker : Component {};
  Handle<Marker> marker(child.addComponent<Marker>());
  // One handle each for the object, its child and the child's component, to show that destroying
  // the top one empties all three.
  Handle<GameObject> ha(a), hchild(child);
  ASSERT_TRUE(ha && hchild && marker);

  ctx.destroy(a);
  EXPECT_TRUE(ha) << "still alive until the end of the frame";
  ctx.step(kFrame);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hchild) << "children go with their parent";
  EXPECT_FALSE(marker) << "components go with their object";

  GameObject& b = ctx.createObject("B", nullptr, &level);
  Handle<GameObject> hb(b);
  // No step follows: the handle is empty as soon as the scene is unloaded.
  ctx.unloadScene(level);
  EXPECT_FALSE(hb);
}

TEST(Lifecycle, PersistentObjectsSurviveSceneUnload) {
  Context ctx;
  Scene& level = ctx.createScene("Level");
  GameObject& keeper = ctx.createObject("Keeper", nullptr, &level);
  // Moves the object out of the level into the persistent scene, which the unload does not touch.
  ctx.dontDestroyOnLoad(keeper);
  Handle<GameObject> h(keeper);
  ctx.unloadScene(level);
  // Stops the test if the handle is empty, because the next line reads through it.
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->scene()->isPersistent());
}

TEST(Lifecycle, ApplicationPauseReachesActiveEnabledComponents) {
  Context ctx;
  struct Pausable : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p); }
  };
  auto& on = ctx.createObject("On").addComponent<Pausable>();
  auto& off = ctx.createObject("Off").addComponent<Pausable>();
  // Only the component is disabled and its object stays active, so this shows that the component's
  // own switch counts.
  off.setEnabled(false);
  // The message is delivered during the call, without a frame in between.
  ctx.sendApplicationPause(true);
  ctx.sendApplicationPause(false);
  EXPECT_EQ(on.seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off.seen.empty());
}

TEST(Lifecycle, HookFailureIsLoggedAndTheFrameGoesOn) {
  Context ctx;
  struct Thrower : Component {
    // Throws in every frame, so the test also shows that a failing component is neither removed
    // nor switched off.
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  ctx.createObject("T").addComponent<Thrower>();
  auto& c = ctx.createObject("C").addComponent<Counter>();
  LogCapture capture;
  ctx.step(kFrame);
  ctx.step(kFrame);
  EXPECT_EQ(c.updates, 2);
  // One entry per step: the failure is logged each time it happens, not just the first time.
  EXPECT_EQ(capture.count("boom"), 2);
}

}  // namespace
}  // namespace engine
