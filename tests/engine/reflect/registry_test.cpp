/*
 * Exercises the type registry by name: building components from their factories, moving fields to
 * and from JSON, setting plain values, calling methods and refusing bad registrations. The fixture
 * fills one registry with engine and probe types and supplies a context for the objects. The
 * probes record what reached them, so the tests compare the registry's answer with the real state
 * of the component. Tests about registration itself build their own registries instead of using
 * the shared one.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/probe_types.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/graphic.h"

using namespace engine;
using probe::Probe;

namespace {

struct RegistryTest : ::testing::Test {
  RegistryTest() {
    registerEngineTypes(reg);
    probe::registerProbeTypes(reg);
  }
  TypeRegistry reg;
  Context ctx;
};

// Every type the engine registers must be in the executable; the list is
// the engine's, so a module that forgets its registration call fails here.
TEST_F(RegistryTest, EveryEngineTypeIsRegisteredAndItsFactoryMakesIt) {
  // A registry with the engine types alone, so that the probe types can't stand in for a missing
  // one.
  TypeRegistry fresh;
  registerEngineTypes(fresh);
  for (const char* name : {"GameObject", "Graphic", "Image", "RawImage", "Camera", "Canvas", "Button", "Slider",
                           "ScrollRect", "EventTrigger", "Label", "AudioSource", "Animator", "ParticleEmitter",
                           "Rect", "FloatRange", "ParticleBurst", "Collider2D", "BoxCollider2D", "CircleCollider2D",
                           "PolygonCollider2D", "Rigidbody2D", "TweenComponent", "AnimationCurve", "Keyframe", "VideoPlayer"}) {
    const TypeInfo* t = fresh.find(name);
    ASSERT_NE(t, nullptr) << name;
    // Entries of another kind need only be found; the factory checks below are for components.
    if (t->kind != TypeInfo::Kind::Component) continue;
    ASSERT_EQ(static_cast<bool>(t->create), std::string(name) != "Collider2D") << name;  // only the abstract base lacks one
    if (!t->create) continue;
    auto c = t->create();
    // The made object must lead back to the same entry, which catches a factory that builds some
    // other class.
    EXPECT_EQ(fresh.typeOf(*c), t) << name;
  }
  // And every registered component's fields survive being written out and
  // read back, so each field kind in use has a working reader and writer.
  for (auto& t : fresh.types()) {
    if (t->kind != TypeInfo::Kind::Component || !t->create) continue;
    GameObject& g = ctx.createObject(t->name);
    Component& c = g.addComponent(t->create());
    for (const FieldInfo* f : t->allFields()) {
      // The value written is the one a newly made component holds, so this covers default values;
      // the next test uses chosen ones.
      Json v = *fresh.getJson(c, f->name);
      EXPECT_NO_THROW(fresh.setJson(c, f->name, v)) << t->name << "." << f->name;
      EXPECT_EQ(*fresh.getJson(c, f->name), v) << t->name << "." << f->name;
    }
  }
}

TEST_F(RegistryTest, FieldsRoundTripThroughJsonByName) {
  GameObject& root = ctx.createObject("Root");
  GameObject& child = ctx.createObject("Child", &root);
  Probe& p = child.addComponent<Probe>();
  // The Probe on Root is needed twice below: "peer" names an object but refers to its Probe, and
  // the onFire listener calls Say on it.
  Probe& other = root.addComponent<Probe>();
  (void)other;
  struct Case {
    const char* field;
    const char* json;
  } cases[] = {
      {"flag", "true"},
      {"count", "-42"},
      {"speed", "2.5"},
      {"text", "\"hello\""},
      {"mood", "\"Sleepy\""},
      {"tint", "[1.0,0.5,0.0,1.0]"},
      {"offset", "[3.0,4.0]"},
      {"goal", "[1.0,2.0,3.0]"},
      {"target", "\"Root/Child\""},
      {"peer", "\"Root\""},
      {"sprite", "\"apple\""},
      {"effect", "null"},
      {"numbers", "[1,2,3]"},
      {"switches", "[true,false]"},
      {"items", "[{\"label\":\"a\",\"weight\":2,\"where\":\"Root\"}]"},
      {"targets", "[\"Root\",null]"},
      {"byMood", "{\"Angry\":3,\"Calm\":1}"},
      {"volume", "0.25"},
      {"onFire", "[{\"arg\":\"hi\",\"component\":\"Probe\",\"method\":\"Say\",\"target\":\"Root\"}]"},
  };
  for (auto& c : cases) {
    Json in = Json::parse(c.json);
    reg.setJson(p, c.field, in);
    // The JSON read back must equal the input, so references have to come out as the same paths,
    // such as "Root/Child", and enums as their names.
    EXPECT_EQ(*reg.getJson(p, c.field), in) << c.field;
  }
  // Equal JSON alone would not show that paths were resolved, so the handles are compared with the
  // real objects. The probe under test sits on Child, which makes its target its own object.
  EXPECT_EQ(p.target.get(), &child);
  EXPECT_EQ(p.peer.get(), &other);
  EXPECT_EQ(p.items.at(0).where.get(), &root);
  EXPECT_EQ(p.byMood.at(probe::Mood::Angry), 3);
  // The listener came from JSON: firing the event must find Root's Probe and pass it the stored
  // argument "hi".
  p.onFire.invoke();
  EXPECT_EQ(other.calls, std::vector<std::string>{"Say hi"});
  // A hex colour is read too.
  reg.setJson(p, "tint", "#FF000080");
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(p.tint.a, 128.0f / 255.0f, 1e-6);
}

TEST_F(RegistryTest, PlainValuesServeAnimationTracks) {
  GameObject& g = ctx.createObject("G");
  Probe& p = g.addComponent<Probe>();
  EXPECT_TRUE(reg.set(p, "speed", 3));  // an int key on a float track
  EXPECT_FLOAT_EQ(p.speed, 3.0f);
  EXPECT_TRUE(reg.set(p, "flag", 1.0f));
  EXPECT_TRUE(p.flag);
  EXPECT_TRUE(reg.set(p, "mood", std::string("Angry")));
  EXPECT_EQ(p.mood, probe::Mood::Angry);
  EXPECT_TRUE(reg.set(p, "sprite", std::string("pear")));
  EXPECT_EQ(p.sprite.name, "pear");
  EXPECT_TRUE(reg.set(p, "volume", -5.0f));  // through the setter, which clamps
  EXPECT_FLOAT_EQ(p.volume(), 0.0f);
  // No case above touched offset, so its default comes back; std::get would throw if the value
  // were held as another type than Vec2.
  EXPECT_EQ(std::get<Vec2>(*reg.get(p, "offset")), Vec2{});
  EXPECT_FALSE(reg.set(p, "target", 1));  // references are not plain values
  // Text that is no number is refused for an int field, and an unknown name gives false instead of
  // throwing.
  EXPECT_FALSE(reg.set(p, "count", std::string("x")));
  EXPECT_FALSE(reg.set(p, "nosuch", 1));
  // Base fields reach through a derived registration.
  Graphic& gr = ctx.createObject("Img").addComponent<Graphic>();
  EXPECT_TRUE(reg.set(gr, "color", Color{0, 1, 0, 1}));
  EXPECT_EQ(gr.color(), (Color{0, 1, 0, 1}));
}

TEST_F(RegistryTest, MethodsAreCalledByNameWithFittingArguments) {
  GameObject& g = ctx.createObject("G");
  GameObject& other = ctx.createObject("Other");
  Probe& p = g.addComponent<Probe>();
  p.speed = 2;
  LogCapture log;
  EXPECT_TRUE(reg.call(p, "Ping"));
  EXPECT_TRUE(reg.call(p, "Say", std::string("x")));
  EXPECT_TRUE(reg.call(p, "Add", 4));
  EXPECT_TRUE(reg.call(p, "Add", 1.0f));  // a float event argument on an int method
  EXPECT_TRUE(reg.call(p, "Scale", 3));
  EXPECT_TRUE(reg.call(p, "Point", Handle<GameObject>(other)));
  EXPECT_TRUE(reg.call(p, "Twice", 10));
  // Add 4, Add 1.0 and Twice 10 give 4 + 1 + 20 = 25; Scale by 3 turns the speed of 2 into 6.
  EXPECT_EQ(p.count, 25);
  EXPECT_FLOAT_EQ(p.speed, 6.0f);
  // Add, Scale and Twice change fields and leave no entry here, and the order is that of the
  // calls.
  EXPECT_EQ(p.calls, (std::vector<std::string>{"Ping", "Say x", "Point Other"}));

  EXPECT_FALSE(reg.call(p, "Say", 3));
  EXPECT_FALSE(reg.call(p, "Nope"));
  // Each failed call logs its own message once, and the successful calls before must not have
  // logged either of them.
  EXPECT_EQ(log.count("needs a string"), 1);
  EXPECT_EQ(log.count("no method 'Nope'"), 1);

  EXPECT_TRUE(reg.call(g, "SetActive", false));
  EXPECT_FALSE(g.activeSelf());
  g.setActive(true);
  g.addComponent<Probe>();
  // The result counts the components that took the message: the object now carries two Probes.
  EXPECT_EQ(reg.sendMessage(g, "Ping"), 2);
}

// Not among the probe types, so a case below that registers it makes only the one mistake it is
// named for.
struct Local : Component {
  bool on = false;
  int x = 0;
};

TEST_F(RegistryTest, RegistrationMistakesAreRefusedLoudly) {
  struct Case {
    const char* what;
    std::function<void(TypeRegistry&)> add;
  } cases[] = {
      {"a type twice", [](TypeRegistry& r) { r.type<Probe>("Probe2"); }},
      {"a name twice", [](TypeRegistry& r) { r.type<Local>("Probe"); }},
      {"field 'enabled'", [](TypeRegistry& r) { r.type<Local>("L").field("enabled", &Local::on); }},
      {"field 'type'", [](TypeRegistry& r) { r.type<Local>("L").field("type", &Local::x); }},
      {"a field twice", [](TypeRegistry& r) { r.type<Local>("L").field("x", &Local::x).field("x", &Local::x); }},
      {"a method twice", [](TypeRegistry& r) { r.type<Local>("L").method("M", [](Local&) {}).method("M", [](Local&) {}); }},
      {"an unregistered base", [](TypeRegistry& r) { r.type<Local>("L").base<Component>(); }},
      {"an enum value twice", [](TypeRegistry& r) { r.enumeration<ArgKind>("K").value("A", ArgKind::Int).value("A", ArgKind::Bool); }},
  };
  // Each case gets a new registry, so that whatever a refused registration leaves behind can't
  // affect the next. The probe types go in first because the first two cases collide with Probe,
  // one by its class and one by its name.
  for (auto& c : cases) {
    TypeRegistry r;
    probe::registerProbeTypes(r);
    EXPECT_THROW(c.add(r), std::logic_error) << c.what;
  }
}

}  // namespace
