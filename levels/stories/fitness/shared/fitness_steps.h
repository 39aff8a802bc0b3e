#pragma once

#include <vector>

#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The row of platforms of the girl's stair levels: each platform's height is
// its size's height, set from how far its handle has moved.
struct FitnessSteps {
  // The step test reads the platform after hers up to the last step, so
  // fewer platforms or handles would index past the arrays: such a scene is
  // logged and false comes back (the level stays still). Otherwise the
  // handles' DraggableItems and the start heights are filled, one per handle.
  static bool Build(const engine::Component& level, const std::vector<engine::Handle<engine::GameObject>>& btns,
                    const std::vector<engine::Handle<engine::GameObject>>& platforms,
                    const engine::Handle<engine::GameObject>& girl, int lastStep,
                    std::vector<engine::Handle<DraggableItem>>& btnsB, std::vector<float>& btnStartPoses,
                    std::vector<float>& platformStartPoses);
  static float Height(const engine::GameObject& platform);
  static void SetHeight(engine::GameObject& platform, float height);
  // The girl stands on top of the platform.
  static void StandOn(engine::GameObject& girl, const engine::GameObject& platform);
  static void SetHandle(const engine::Handle<DraggableItem>& handle, bool on);
};
