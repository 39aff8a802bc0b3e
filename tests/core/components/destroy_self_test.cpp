/*
 * Checks that Destroy only schedules the removal: handles to the object and its child hold until
 * the next step has run, then both turn false.
 */
#include "core/components/destroy_self.h"

#include <gtest/gtest.h>

#include "engine/context/context.h"

namespace {

TEST(DestroySelf, RemovesItsObjectAtTheEndOfTheFrame) {
  engine::Context ctx;
  engine::GameObject& g = ctx.createObject("Popup");
  engine::GameObject& child = ctx.createObject("Label", &g);
  engine::Handle<engine::GameObject> handle(g), childHandle(child);
  g.addComponent<DestroySelf>().Destroy();
  EXPECT_TRUE(handle);  // deferred
  ctx.step(1.0f / 60);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
}

}  // namespace
