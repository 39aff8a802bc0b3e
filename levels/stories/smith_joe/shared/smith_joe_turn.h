#pragma once

namespace engine {
class Transform;
}  // namespace engine

// A figure turned to face the other way: its right vector negated, its up
// kept, so the picture shows mirrored rather than upside down.
struct SmithJoeTurn {
  static void FaceAbout(engine::Transform& t);
};
