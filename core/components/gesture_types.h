#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the gesture components (swipe, turn, pinch, shake, scratch) and
// the visual helpers (Line, Depth, CanvasDepthSorter, FollowRectTransform,
// RawImageAnimator, RandomShake, DestroySelf) with the LevelData record.
// The engine's types (EventTrigger among them) must be registered first.
void registerGestureTypes(engine::TypeRegistry& r);
