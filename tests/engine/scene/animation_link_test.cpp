/*
 * Links animation bindings to a type registry, then drives a probe's fields through tracks and its
 * methods through animation events. The results are read from the probe itself, so a binding that
 * merely reports success is not enough.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_bindings.h"
#include "engine/scene/animation_link.h"
#include "engine/scene/scene_fixture.h"

using namespace engine;
using probe::Probe;

namespace {

TEST(AnimationLink, TracksDriveRegisteredFieldsAndEventsCallRegisteredMethods) {
  auto types = scenetest::makeTypes();
  Context ctx;
  AnimationBindings bindings;
  linkAnimationToRegistry(bindings, types);
  GameObject& g = ctx.createObject("G");
  Probe& p = g.addComponent<Probe>();

  struct Case {
    const char* property;
    AnimValue key;
  } cases[] = {{"speed", 2.5f}, {"count", 3.0f}, {"flag", true}, {"mood", std::string("Sleepy")},
               {"sprite", std::string("apple")}, {"offset", Vec2{1, 2}}, {"tint", Color{1, 0, 0, 1}},
               {"volume", 0.5f}};
  for (auto& c : cases) {
    AnimBinding b = bindings.bind(g, "Probe", c.property);
    ASSERT_TRUE(b) << c.property;
    // The binding reports the kind of key it takes, not the field's own type: the int count is
    // driven by a float key, and 3.0 arrives as 3.
    EXPECT_EQ(b.kind, engine::kindOf(c.key)) << c.property;
    b.set(c.key);
  }
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.count, 3);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.mood, probe::Mood::Sleepy);
  EXPECT_EQ(p.sprite.name, "apple");
  EXPECT_EQ(p.offset, (Vec2{1, 2}));
  EXPECT_EQ(p.tint, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(p.volume(), 0.5f);
  EXPECT_FALSE(bindings.bind(g, "Probe", "target"));  // a reference is no track
  EXPECT_FALSE(bindings.bind(g, "Probe", "nosuch"));
  // The object has no Keeper, and Keeper registers no such field.
  EXPECT_FALSE(bindings.bind(g, "Keeper", "speed"));

  EXPECT_TRUE(bindings.invoke(g, "Ping", {}));
  EXPECT_TRUE(bindings.invoke(g, "Say", std::string("hi")));
  EXPECT_TRUE(bindings.invoke(g, "Add", std::string("4")));
  EXPECT_TRUE(bindings.invoke(g, "Point", Handle<Object>(&g)));
  EXPECT_FALSE(bindings.invoke(g, "Fly", {}));
  // The track left 3 and the event's text "4" was read as a number, giving 7.
  EXPECT_EQ(p.count, 7);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"Ping", "Say hi", "Point G"}));
}

}  // namespace
