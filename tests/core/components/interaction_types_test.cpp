/*
 * Checks that the interaction components can be made, read, written and called through the type
 * registry, as scene data does it. The first test takes each type by name, creates it with its
 * factory and passes its fields through JSON. The second sets a few fields from JSON values and
 * calls methods by name, then looks at the C++ objects for the result.
 */
#include "core/components/interaction_types.h"

#include <gtest/gtest.h>

#include <string>

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/gesture_types.h"
#include "engine/context/context.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"

namespace core_test {
namespace {

struct InteractionTypesTest : ::testing::Test {
  InteractionTypesTest() {
    engine::registerEngineTypes(reg);
    registerInteractionTypes(reg);
    registerGestureTypes(reg);  // the other half of the components: no name is taken twice
  }
  // Declared before the context, so it is destroyed after it: the components made from its types
  // go first.
  engine::TypeRegistry reg;
  engine::Context ctx;
};

TEST_F(InteractionTypesTest, EveryTypeIsMadeByItsFactoryAndItsFieldsRoundTrip) {
  for (const char* name : {"DraggableItem", "DraggableItemResetter", "TriggerEventSystem", "DraggableTrigger",
                           "TriggerEmitter", "AnimationEventEmitter", "ExplosionFX", "ButtonExtended",
                           "ButtonTrigger"}) {
    const engine::TypeInfo* t = reg.find(name);
    ASSERT_NE(t, nullptr) << name;
    // The factory is asserted before it is called, since an empty one can't be used to make the
    // component.
    ASSERT_TRUE(t->create) << name;
    engine::GameObject& g = ctx.createObject(name);
    engine::Component& c = g.addComponent(t->create());
    EXPECT_EQ(reg.typeOf(c), t);
    for (const engine::FieldInfo* f : t->allFields()) {
      // The value a new component starts with is read, written back and read again. A field whose
      // JSON form loses something, or is refused by its own setter, fails with the type and field
      // name in the message.
      engine::Json v = *reg.getJson(c, f->name);
      EXPECT_NO_THROW(reg.setJson(c, f->name, v)) << name << "." << f->name;
      EXPECT_EQ(*reg.getJson(c, f->name), v) << name << "." << f->name;
    }
  }
}

TEST_F(InteractionTypesTest, DataSetsTheSettingsAndCallsTheMethodsByName) {
  engine::GameObject& g = ctx.createObject("Piece");
  auto& d = g.addComponent<DraggableItem>();
  reg.setJson(d, "dragType", "Vertical");
  reg.setJson(d, "autoResetSpace", "Local");
  reg.setJson(d, "autoResetPosOnRelease", true);
  EXPECT_EQ(d.dragType, DraggableItem::DragType::Vertical);
  EXPECT_EQ(d.autoResetSpace, DraggableItem::Space::Local);
  EXPECT_TRUE(d.autoResetPosOnRelease);
  int ended = 0;
  d.DragEndedEvent.addListener([&] { ++ended; });
  // No drag was started, yet disabling raises the end event once, so listeners of this event must
  // cope with an end that had no start.
  EXPECT_TRUE(reg.call(d, "Disable"));
  EXPECT_FALSE(d.enabled());
  EXPECT_EQ(ended, 1);

  auto& emitter = g.addComponent<AnimationEventEmitter>();
  std::string heard;
  emitter.OnAnimationEvent.addListener([&](const std::string& s) { heard = s; });
  // The result counts the receivers. The object also carries a DraggableItem, and the count of 1
  // shows that a single component took the message.
  EXPECT_EQ(reg.sendMessage(g, "_AnimationEvent", std::string("bell")), 1);
  EXPECT_EQ(heard, "bell");

  auto& button = g.addComponent<ButtonExtended>();
  button.OnPointerDown(nullptr);
  // The release is called by name without an argument, while the direct press above passes a null
  // event.
  EXPECT_TRUE(reg.call(button, "OnPointerUp"));
  EXPECT_FALSE(button.isPressing());
}

}  // namespace
}  // namespace core_test
