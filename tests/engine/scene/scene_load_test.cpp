/*
 * Builds scenes and templates from JSON and checks the object trees that come out, the errors that
 * bad data raises, and that a dumped scene loads back equal. Tests take one of two routes: the
 * fixture's manager, where loadScene needs a following frame() before anything can be looked up,
 * or SceneFiles and SceneBuilder directly, where buildScene hands back the roots and a SceneError
 * reaches the caller. Tests that write their own JSON put it in a TempAssets folder. Probe is the
 * component most checks read, since its fields cover references, lists, enums and events, and its
 * awakes count shows how many have been woken.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_error.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/scene_files.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween_component.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/scene/scene_fixture.h"

using namespace engine;
using probe::Probe;
using scenetest::SceneFixture;
using scenetest::TempAssets;

namespace {

// Streams the path into both checks, so a failed lookup says which object was wanted. The result
// is a reference, so callers must name an object that exists and carries a Probe.
Probe& probeAt(Context& ctx, const char* path) {
  GameObject* g = ctx.activeScene().find(path);
  EXPECT_NE(g, nullptr) << path;
  Probe* p = g ? g->getComponent<Probe>() : nullptr;
  EXPECT_NE(p, nullptr) << path;
  return *p;
}

// One field can be set at three levels: in the button's own template, in the panel template that
// nests it, and in the scene. The checks follow which level wins, and from which root each level's
// paths are read.
TEST_F(SceneFixture, NestedTemplateInstancesTakeTheirOverrides) {
  mgr.loadScene("menu");
  // loadScene only records the request and the frame carries it out. A failed load leaves the
  // former scene active, so the name is asserted next, with lastError printed as the reason.
  frame();
  ASSERT_EQ(mgr.activeSceneName(), "menu") << mgr.lastError();
  GameObject* dialog = ctx.activeScene().find("Canvas/Dialog");
  ASSERT_NE(dialog, nullptr);  // the instance was renamed
  GameObject& ok = *dialog->find("Ok");
  GameObject& cancel = *dialog->find("Cancel");
  GameObject& okLabel = *ok.find("Label");
  GameObject& cancelLabel = *cancel.find("Label");

  Probe& panel = probeAt(ctx, "Canvas/Dialog");
  EXPECT_EQ(panel.text, "panel");
  // Asserted rather than expected, because the two indexed reads below need both elements to
  // exist.
  ASSERT_EQ(panel.targets.size(), 2u);
  EXPECT_EQ(panel.targets[0].get(), &ok);  // the template's own paths reach into its nested instances
  EXPECT_EQ(panel.targets[1].get(), &cancelLabel);

  // Ok and Cancel are laid out alike, each with a Label child. A reference resolved by bare name
  // over the whole dialog could pick the wrong label, so the checks compare addresses and not
  // names.
  Probe& okP = probeAt(ctx, "Canvas/Dialog/Ok");
  EXPECT_EQ(okP.text, "ok");                // override in the panel template
  EXPECT_EQ(okP.peer.get(), &okP);          // "." is the instance's own root
  EXPECT_EQ(okP.target.get(), &okLabel);    // resolved inside this instance, not the other one
  Probe& cancelP = probeAt(ctx, "Canvas/Dialog/Cancel");
  EXPECT_EQ(cancelP.text, "default");
  EXPECT_EQ(cancelP.target.get(), &ok);     // overridden by the scene, in the scene's paths
  EXPECT_EQ(cancelP.mood, probe::Mood::Angry);
  EXPECT_EQ(cancel.transform().anchoredPosition(), (Vec2{0, -100}));

  // Being inactive delays waking but not the reading of data: find still reached this label and
  // its fields are filled. Six Probes are looked at here, on Dialog, Ok, Cancel, both labels and
  // Watcher. Only this one is not awake, which gives the 5 at the end of the test.
  EXPECT_FALSE(okLabel.activeSelf());  // the scene's override of a nested object
  EXPECT_EQ(okLabel.getComponent<Probe>()->count, 3);
  EXPECT_EQ(okLabel.getComponent<Probe>()->text, "label");
  EXPECT_EQ(cancelLabel.getComponent<Probe>()->text, "cancel label");

  Probe& watcher = probeAt(ctx, "Watcher");
  // A path in the data names an object. A field such as peer, which holds a component, takes the
  // Probe found on that object, while where, below, holds the object itself.
  EXPECT_EQ(watcher.peer.get(), cancelLabel.getComponent<Probe>());
  EXPECT_EQ(watcher.items.at(0).where.get(), dialog);
  EXPECT_EQ(watcher.effect.name, "button");

  // The listener wired in the template calls the label of its own instance.
  okP.onFire.invoke();
  // The call arrives although this label is inactive and has not woken, so wired listeners do not
  // depend on the state of their target.
  EXPECT_EQ(okLabel.getComponent<Probe>()->calls, std::vector<std::string>{"Say pressed"});
  EXPECT_TRUE(cancelLabel.getComponent<Probe>()->calls.empty());
  // Created once each: the inactive label not yet.
  EXPECT_EQ(Probe::awakes.get(), 5);
}

// A scene fills a template's objects in place: new children under any of
// them and components the template lacks, wired in the scene's own paths.
TEST(SceneTemplates, AnInstanceGainsChildrenAndComponentsOnAnyOfItsObjects) {
  TempAssets assets;
  // The tree is Frame with children Board and Bar, and Slot below Board. Only Board has a
  // component, so any Probe found on Slot later must come from the scene.
  assets.write("templates/frame.json", R"({"root": {"name": "Frame", "children": [
      {"name": "Board", "components": [{"type": "Probe", "text": "board"}], "children": [{"name": "Slot"}]},
      {"name": "Bar"}]}})");
  // Two kinds of path meet here. An override's own path starts below the instance root, as in
  // Board/Slot, while references inside the added parts start at the scene, as in
  // Level/Board/Slot/Piece. Inner is another instance of the same template below an added child,
  // which is no cycle because the scene includes it and not the template. Plain has no overrides
  // and serves as the control.
  assets.write("scenes/s.json", R"({"objects": [
    {"template": "frame", "name": "Level", "overrides": [
      {"path": "Board/Slot",
       "addComponents": [{"type": "Probe", "text": "added", "target": "Level/Board/Slot/Piece",
                          "onFire": [{"target": "Level/Bar", "method": "SetActive", "arg": false}]}],
       "children": [{"name": "Piece", "components": [{"type": "Probe", "peer": "Level/Board"}],
                     "children": [{"template": "frame", "name": "Inner"}]}]},
      {"path": "Board", "components": {"Probe": {"count": 2}},
       "addComponents": [{"type": "Ticker"}, {"type": "Probe", "text": "second"}]}
    ]},
    {"template": "frame", "name": "Plain"}]})");
  auto types = scenetest::makeTypes();
  Context ctx;
  SceneFiles files(assets.dir());
  Scene& into = ctx.createScene("s");
  auto doc = files.scene("s");
  ASSERT_TRUE(doc);
  std::vector<GameObject*> roots;
  // The list is declared beforehand because the macro puts its statement in a block of its own.
  // Roots are returned in the order of the file: Level at 0, Plain at 1.
  ASSERT_NO_THROW(roots = SceneBuilder(ctx, *types, files).buildScene("s", *doc, into));
  ASSERT_EQ(roots.size(), 2u);
  GameObject& level = *roots[0];
  GameObject& board = scenetest::must(level.find("Board"));
  GameObject& slot = scenetest::must(level.find("Board/Slot"));
  GameObject& piece = scenetest::must(level.find("Board/Slot/Piece"));

  Probe& added = scenetest::must(slot.getComponent<Probe>());
  EXPECT_EQ(added.text, "added");
  // The target is a child added by the same override entry as the component, so references can be
  // resolved only once the added children exist.
  EXPECT_EQ(added.target.get(), &piece);
  // Board ends up with two Probes, and a component reference to it gives the same one that
  // getComponent returns.
  EXPECT_EQ(scenetest::must(piece.getComponent<Probe>()).peer.get(), board.getComponent<Probe>());
  EXPECT_NE(piece.find("Inner/Board/Slot"), nullptr);  // a template instance as an added child

  // The override edits the template's Probe; the added ones come after it.
  auto probes = board.getComponents<Probe>();
  // One Probe from the template plus one added makes two. Had the added one replaced the first, or
  // had the override created its own, the count or the texts below would differ.
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->text, "board");
  EXPECT_EQ(probes[0]->count, 2);
  EXPECT_EQ(probes[1]->text, "second");
  EXPECT_NE(board.getComponent<probe::Ticker>(), nullptr);

  // The listener names no component, so SetActive is called on the object Bar itself, with the
  // false given as its argument.
  added.onFire.invoke();
  EXPECT_FALSE(scenetest::must(level.find("Bar")).activeSelf());

  // The template itself is unchanged: another instance has none of it.
  GameObject& plain = *roots[1];
  EXPECT_EQ(scenetest::must(plain.find("Board/Slot")).getComponent<Probe>(), nullptr);
  EXPECT_EQ(scenetest::must(plain.find("Board/Slot")).children().size(), 0u);
  EXPECT_EQ(scenetest::must(plain.find("Board")).getComponents<Probe>().size(), 1u);
}

// One faulty input and the error it must give. The file, object path and field have to match
// exactly, while the message only has to occur within the reported text, so a row can hold just
// the telling part of it.
struct BadCase {
  const char* what;
  const char* scene;
  // Maps a template's name to its JSON text, and stays empty where the scene alone is at fault.
  std::map<std::string, std::string> templates;
  const char* file;
  // Counted from the root of whichever file is at fault. In a scene the path begins with a root
  // object, as in A/B. In a template the root's own name is left out, so its child is C and the
  // root itself is a dot. An unnamed instance goes by the name of its template's root, or by the
  // template's name if that cannot be found, as with ghost.
  const char* objectPath;
  // For a value inside a component this is the type, the field and any index, as in
  // Probe.items[1].label. For an unknown type it is the type alone, and for a stray key it is the
  // key.
  const char* field;
  const char* message;
};

// Every row runs through the same loop below, so a new kind of error needs only a new row.
TEST(SceneErrors, EachKindOfBadFileNamesFileObjectAndField) {
  // In the self-including row the scene includes t1, t1 includes t2, and t2 includes t1 again. The
  // error therefore belongs to the object Again in t2.json, where the circle closes, and the
  // message spells out t1 -> t2 -> t1. In the number rows, 1e20 is past the largest 64-bit
  // integer, about 9.2e18, and 1e39 and 1e300 are past the largest float, about 3.4e38, though all
  // of them are valid doubles.
  const BadCase cases[] = {
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {},
       "scenes/s.json", "A", "Nope", "unknown component type 'Nope'"},
      {"unknown field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "speeed": 1}]}]}]})", {},
       "scenes/s.json", "A/B", "Probe.speeed", "Probe has no field 'speeed'"},
      {"wrong value type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "three"}]}]})", {},
       "scenes/s.json", "A", "Probe.count", "expected an integer, got a string"},
      {"wrong type inside an array", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "items": [{}, {"label": 5}]}]}]})", {},
       "scenes/s.json", "A", "Probe.items[1].label", "expected a string"},
      {"bad enum name", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": "Happy"}]}]})", {},
       "scenes/s.json", "A", "Probe.mood", "'Happy' is not a value of Mood (Calm, Angry, Sleepy)"},
      {"wrong transform value", R"({"objects": [{"name": "A", "transform": {"position": [1, "x"]}}]})", {},
       "scenes/s.json", "A", "transform.position", "expected [x, y] or [x, y, z]"},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Missing"}]}]})", {},
       "scenes/s.json", "A", "Probe.target", "no object at path 'A/Missing'"},
      {"reference to a missing component", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Probe", "peer": "A"}]}]})", {},
       "scenes/s.json", "B", "Probe.peer", "object 'A' has no Probe"},
      {"dangling reference in an array", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "targets": ["A", "Gone"]}]}]})", {},
       "scenes/s.json", "A", "Probe.targets[1]", "no object at path 'Gone'"},
      {"listener with an unknown method", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onFire": [{"target": "A", "component": "Probe", "method": "Fly"}]}]}]})", {},
       "scenes/s.json", "A", "Probe.onFire[0]", "Probe has no method 'Fly'"},
      {"listener with a wrong argument", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onFire": [{"target": "A", "component": "Probe", "method": "Add", "arg": "x"}]}]}]})", {},
       "scenes/s.json", "A", "Probe.onFire[0]", "takes an integer"},
      {"listener with a dangling target", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onFire": [{"target": "B", "method": "SetActive", "arg": true}]}]}]})", {},
       "scenes/s.json", "A", "Probe.onFire[0]", "no object at path 'B'"},
      {"dangling template reference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "effect": "ghost"}]}]})", {},
       "scenes/s.json", "A", "Probe.effect", "no template 'ghost' (templates/ghost.json)"},
      {"a misspelt key", R"({"objects": [{"name": "A", "childs": []}]})", {},
       "scenes/s.json", "A", "childs", "unknown key"},
      {"missing template", R"({"objects": [{"template": "ghost"}]})", {},
       "scenes/s.json", "ghost", "template", "no template 'ghost'"},
      {"template including itself", R"({"objects": [{"name": "Root", "children": [{"template": "t1"}]}]})",
       {{"t1", R"({"root": {"name": "One", "children": [{"template": "t2"}]}})"},
        {"t2", R"({"root": {"name": "Two", "children": [{"template": "t1", "name": "Again"}]}})"}},
       "templates/t2.json", "Again", "template", "template 't1' includes itself (t1 -> t2 -> t1)"},
      {"error inside a template", R"({"objects": [{"template": "t", "name": "Pop"}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "C", "components": [{"type": "Probe", "flag": 1}]}]}})"}},
       "templates/t.json", "C", "Probe.flag", "expected true or false, got an integer (template 't' included from scenes/s.json at 'Pop')"},
      {"dangling reference inside a template", R"({"objects": [{"template": "t"}]})",
       {{"t", R"({"root": {"name": "T", "components": [{"type": "Probe", "target": "Nowhere"}]}})"}},
       "templates/t.json", ".", "Probe.target", "no object at path 'Nowhere'"},
      {"override of a missing object", R"({"objects": [{"template": "t", "overrides": [{"path": "X", "active": false}]}]})",
       {{"t", R"({"root": {"name": "T"}})"}},
       "scenes/s.json", "T", "overrides[0].path", "no object 'X' in template 't': the root has no child 'X' (its children: none)"},
      {"override path that stops matching inside the instance",
       R"({"objects": [{"name": "C", "children": [{"template": "t", "name": "Pop", "overrides": [{"path": "Panel/Okk", "children": [{"name": "N"}]}]}]}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "Panel", "children": [{"name": "Ok"}, {"name": "Cancel"}]}]}})"}},
       "scenes/s.json", "C/Pop", "overrides[0].path",
       "no object 'Panel/Okk' in template 't': 'Panel' has no child 'Okk' (its children: Ok, Cancel)"},
      {"override of a missing component", R"({"objects": [{"template": "t", "overrides": [{"components": {"Probe": {"count": 1}}}]}]})",
       {{"t", R"({"root": {"name": "T"}})"}},
       "scenes/s.json", "T", "Probe", "the object has no Probe to override (\"addComponents\" adds one)"},
      {"added component of an unknown type", R"({"objects": [{"template": "t", "overrides": [{"path": "A", "addComponents": [{"type": "Nope"}]}]}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "A"}]}})"}},
       "scenes/s.json", "T/A", "Nope", "unknown component type 'Nope'"},
      {"added component with a bad field", R"({"objects": [{"template": "t", "overrides": [{"path": "A", "addComponents": [{"type": "Probe", "count": "x"}]}]}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "A"}]}})"}},
       "scenes/s.json", "T/A", "Probe.count", "expected an integer"},
      {"added child with a dangling reference", R"({"objects": [{"template": "t", "name": "I", "overrides": [{"path": "A", "children": [{"name": "B", "components": [{"type": "Probe", "target": "I/A/Nope"}]}]}]}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "A"}]}})"}},
       "scenes/s.json", "I/A/B", "Probe.target", "no object at path 'I/A/Nope'"},
      {"added children that are not a list", R"({"objects": [{"template": "t", "overrides": [{"path": "A", "children": {"name": "B"}}]}]})",
       {{"t", R"({"root": {"name": "T", "children": [{"name": "A"}]}})"}},
       "scenes/s.json", "T/A", "overrides[0].children", "expected an array of objects"},
      {"not JSON", R"({"objects": [ )", {}, "scenes/s.json", "", "", "not valid JSON"},
      // Numbers past what the field holds were once undefined conversions.
      {"an integer field beyond any integer", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e20}]}]})", {},
       "scenes/s.json", "A", "Probe.count", "expected an integer, got 1e+20"},
      {"a float field beyond a float", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e300}]}]})", {},
       "scenes/s.json", "A", "Probe.speed", "is beyond a float"},
      {"a position beyond a float", R"({"objects": [{"name": "A", "transform": {"position": [1e39, 0]}}]})", {},
       "scenes/s.json", "A", "transform.position", "element 0 is beyond a float"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each row, so that a template written for one row cannot satisfy a reference
    // that has to dangle in another.
    TempAssets assets;
    assets.write("scenes/s.json", c.scene);
    for (auto& [name, text] : c.templates) assets.write("templates/" + name + ".json", text);
    auto types = scenetest::makeTypes();
    Context ctx;
    SceneFiles files(assets.dir());
    Scene& into = ctx.createScene("s");
    // The try spans the reading as well as the building, because text that is not JSON can fail
    // before there is a document to build from.
    try {
      auto doc = files.scene("s");
      // An ASSERT leaves the whole test function, so a document that is not found ends the
      // remaining rows too. The EXPECT checks in the handler let them go on.
      ASSERT_TRUE(doc);
      SceneBuilder(ctx, *types, files).buildScene("s", *doc, into);
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      EXPECT_EQ(e.file(), c.file);
      EXPECT_EQ(e.objectPath(), c.objectPath);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
      // The full text must name the file by itself, for callers that print only what().
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos);
    }
    // Nothing of the file is left, and nothing was created.
    EXPECT_EQ(into.rootCount(), 0);
    // In many rows the Probe's type is known and only a field or a reference is wrong. None may
    // have woken, so waking has to wait until the whole file is accepted.
    EXPECT_EQ(Probe::awakes.get(), 0);
  }
}

// A base class and not a member of the fixture: members are constructed after all the bases, too
// late for a SceneFixture constructor that takes the folder's path.
struct HoldsAssets {
  TempAssets assets;
};
// The assets folder exists before the fixture's scene manager.
struct BadLoad : HoldsAssets, SceneFixture {
  // Bases are constructed in the order listed, so swapping them would read the path from an assets
  // object not yet built. Destruction runs in reverse, so the folder also outlives the manager.
  BadLoad() : SceneFixture(assets.dir()) {}
};

TEST_F(BadLoad, ABadSceneLeavesTheOldOneRunning) {
  assets.write("scenes/good.json", R"({"objects": [{"name": "Runner", "components": [{"type": "Ticker"}]}]})");
  // The faultless object comes first on purpose: if objects woke as they were read, its Probe
  // would be counted before the dangling peer of A was found.
  assets.write("scenes/bad.json", R"({"objects": [{"name": "Ok", "components": [{"type": "Probe"}]},
                                                 {"name": "A", "components": [{"type": "Probe", "peer": "Nope"}]}]})");
  mgr.loadScene("good");
  frame();
  auto* ticker = ctx.activeScene().find("Runner")->getComponent<probe::Ticker>();
  // Set up after the good load, so it counts only what the bad one logs.
  LogCapture log;
  mgr.loadScene("bad");
  frame();
  // The first frame tries the bad scene and the second shows that the old one still runs. The
  // ticker pointer stays usable because its scene was never unloaded.
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "good");
  EXPECT_EQ(ctx.findScene("bad"), nullptr);
  EXPECT_GE(ticker->frames, 2);
  EXPECT_EQ(Probe::awakes.get(), 0);
  EXPECT_NE(mgr.lastError().find("scenes/bad.json: object 'A': field 'Probe.peer'"), std::string::npos)
      << mgr.lastError();
  // One entry after two frames: a failed request is dropped and not tried again each frame.
  EXPECT_EQ(log.count("cannot load scene 'bad'"), 1);

  mgr.loadScene("absent");
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "good");
  EXPECT_NE(mgr.lastError().find("scenes/absent.json"), std::string::npos);
  mgr.loadScene("../good");  // names stay inside the assets folder
  frame();
  EXPECT_NE(mgr.lastError().find("not a valid name"), std::string::npos);
}

TEST_F(SceneFixture, ATemplateIsInstantiatedUnderAParentAtAWorldPosition) {
  GameObject& holder = ctx.createObject("Holder");
  // The parent is moved and turned so that world and local values cannot be confused. Taken as
  // local to the holder, (10, 20) would land near (92.9, 21.2) with a counter-clockwise turn of 45
  // degrees. The rotation of 0 checked below is a world value too, so the holder's turn must be
  // cancelled out.
  holder.transform().setPosition({100, 0, 0});
  holder.transform().setEulerAngles({0, 0, 45});
  Probe& root = mgr.instantiate<Probe>(TemplateRef{"button"}, &holder, Vec3{10, 20, 0});
  GameObject& b = root.gameObject();
  EXPECT_EQ(b.parent(), &holder);
  EXPECT_NEAR(b.transform().position().x, 10, 1e-3);
  EXPECT_NEAR(b.transform().position().y, 20, 1e-3);
  EXPECT_NEAR(b.transform().eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(root.target.get(), b.find("Label"));
  EXPECT_EQ(Probe::awakes.get(), 2);  // created before instantiate returns
  // A direct call throws to its caller, unlike loadScene, which reports through lastError. The
  // next line fails for another reason: the template exists, but its root has no Keeper to return.
  EXPECT_THROW(mgr.instantiate(TemplateRef{"ghost"}), SceneError);
  EXPECT_THROW(mgr.instantiate<probe::Keeper>(TemplateRef{"button"}), SceneError);
}

}  // namespace

namespace {

struct HoldsCopyAssets {
  TempAssets assets;
};
struct Dumps : HoldsCopyAssets, SceneFixture {
  // The scenes are copied to a temporary folder because each dump is written beside its source,
  // which keeps the test data itself unchanged.
  Dumps() : SceneFixture(assets.dir()) {}
};

// Whatever a scene holds, its dump loads back as the same scene: every field
// reader matches its writer, references and wired listeners included.
TEST_F(Dumps, ADumpedSceneLoadsBackTheSame) {
  for (const char* name : {"board", "menu", "ui", "anim"}) {
    SCOPED_TRACE(name);
    // The templates are copied again for every scene. Without overwrite_existing, copy_file would
    // report an error from the second round on, when the files are already there.
    for (auto& f : std::filesystem::directory_iterator(scenetest::dataDir() / "templates"))
      std::filesystem::copy_file(f.path(), assets.dir() / "templates" / f.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(scenetest::dataDir() / "scenes" / (std::string(name) + ".json"),
                               assets.dir() / "scenes" / (std::string(name) + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
    mgr.loadScene(name);
    frame();
    ASSERT_EQ(mgr.activeSceneName(), name) << mgr.lastError();
    Json first = dumpScene(*types, ctx.activeScene());
    // Another name makes the second load read the dump and lets the check on the active scene tell
    // the two apart.
    std::string copy = std::string("copy_") + name;
    assets.write("scenes/" + copy + ".json", first.dump(1));
    mgr.loadScene(copy);
    frame();
    ASSERT_EQ(mgr.activeSceneName(), copy) << mgr.lastError();
    // Two dumps are compared, not a dump and the source file, since a scene written by hand can
    // say the same thing in another form. The two scenes have different names, so equality also
    // requires that a dump does not contain the name.
    EXPECT_EQ(dumpScene(*types, ctx.activeScene()), first);
  }
}

}  // namespace


namespace {

// Reads back values through the components' own getters, so each check covers both the reader of
// the field and the component that receives it.
TEST_F(SceneFixture, TheEnginesComponentsComeFromSceneData) {
  mgr.loadScene("ui");
  frame();
  ASSERT_EQ(mgr.activeSceneName(), "ui") << mgr.lastError();
  GameObject& canvas = scenetest::must(ctx.activeScene().find("Canvas"));
  EXPECT_EQ(scenetest::must(canvas.getComponent<Canvas>()).sortingOrder(), 2);
  Label& title = scenetest::must(scenetest::must(canvas.find("Title")).getComponent<Label>());
  EXPECT_EQ(title.text(), "Hello");
  EXPECT_EQ(title.horizontalAlignment(), HorizontalTextAlign::Center);
  EXPECT_EQ(title.color(), (Color{1, 0, 0, 1}));
  GameObject& panel = scenetest::must(canvas.find("Panel"));
  Image& panelImage = scenetest::must(panel.getComponent<Image>());
  EXPECT_EQ(panelImage.type(), ImageType::Filled);
  EXPECT_FLOAT_EQ(panelImage.fillAmount(), 0.25f);
  EXPECT_FALSE(panelImage.raycastTarget());
  Slider& volume = scenetest::must(scenetest::must(canvas.find("Volume")).getComponent<Slider>());
  EXPECT_FLOAT_EQ(volume.value(), 4.0f);
  EXPECT_EQ(volume.fillRect(), canvas.find("Volume/Fill"));
  auto& sparks = scenetest::must(scenetest::must(canvas.find("Sparks")).getComponent<ParticleEmitter>());
  ASSERT_EQ(sparks.bursts.size(), 1u);
  EXPECT_EQ(sparks.bursts[0].count, 12);
  EXPECT_FLOAT_EQ(sparks.startSize.max, 9.0f);

  GameObject& crate = scenetest::must(canvas.find("Crate"));
  auto& box = scenetest::must(crate.getComponent<BoxCollider2D>());
  EXPECT_TRUE(box.isTrigger());
  EXPECT_EQ(box.size(), (Vec2{40, 30}));
  EXPECT_EQ(scenetest::must(crate.getComponent<Rigidbody2D>()).bodyType(), BodyType2D::Kinematic);
  auto& tw = scenetest::must(crate.getComponent<tween::TweenComponent>());
  EXPECT_EQ(tw.id, "pulse");
  EXPECT_EQ(tw.ease, tween::Ease::OutBack);
  ASSERT_EQ(tw.curve.keys().size(), 2u);
  EXPECT_FLOAT_EQ(tw.curve.keys()[1].inTangent, 2.0f);

  // The test adds no listener, so whatever the click does was wired in the scene data. One click
  // has to hide the panel and also set the title's alpha.
  scenetest::must(scenetest::must(canvas.find("Close")).getComponent<Button>()).onClick().invoke();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FLOAT_EQ(title.alpha(), 0.5f);

  // A clone's slider fills its own bar.
  Slider& copy = mgr.instantiate(volume, &canvas);
  // A reference inside the copied tree must be moved to the copy. Kept as it was, it would still
  // point at Volume/Fill and both sliders would drive one bar.
  EXPECT_EQ(copy.fillRect(), copy.gameObject().find("Fill"));
  EXPECT_FLOAT_EQ(copy.value(), 4.0f);
}

}  // namespace

namespace {

TEST_F(SceneFixture, AnimatorStatesFromSceneDataDriveRegisteredFields) {
  mgr.loadScene("anim");
  frame();
  ASSERT_EQ(mgr.activeSceneName(), "anim") << mgr.lastError();
  GameObject& g = scenetest::must(ctx.activeScene().find("Spinner"));
  Animator& a = scenetest::must(g.getComponent<Animator>());
  ASSERT_EQ(a.states().size(), 1u);
  EXPECT_EQ(a.defaultState(), "Grow");
  Probe& p = scenetest::must(g.getComponent<Probe>());
  // 45 frames make 0.75 seconds, so a frame lasts 1/60 of a second. The speed of 7.5 expected
  // below fits a rise of 10 per second, and at that rate the tolerance of 0.5 allows for three
  // frames of start-up.
  for (int i = 0; i < 45; ++i) frame();  // three quarters of a second
  EXPECT_NEAR(p.speed, 7.5f, 0.5f);
  EXPECT_EQ(p.mood, probe::Mood::Angry);
  EXPECT_EQ(p.count, 2);  // the event at half a second
  // A clone carries the states.
  Animator& copy = mgr.instantiate(a);
  EXPECT_EQ(copy.states().size(), 1u);
}

}  // namespace
