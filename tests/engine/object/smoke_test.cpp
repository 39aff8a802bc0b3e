/*
 * Steps a default Context once and expects exactly one counted frame.
 */
#include <gtest/gtest.h>
#include "engine/context/context.h"
TEST(Smoke, Builds) { engine::Context ctx; ctx.step(0.016f); EXPECT_EQ(ctx.time().frameCount, 1u); }
