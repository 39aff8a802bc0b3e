#pragma once

#include <functional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/time/scheduler.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class Component;
class GameObject;
class Transform;
}  // namespace engine

// Pieces dropped on targets: the contacts a TriggerEmitter reports, forced
// drops, pieces that glide home, and the delayed win these levels end with.
struct LevelDrops {
  using Contact = std::function<void(engine::Collider2D& other)>;

  // fn on every trigger enter (exit) of the emitter, owned by owner. The
  // emitter, or nullptr (logged with field) when the scene left it empty.
  static TriggerEmitter* OnEnter(const engine::Handle<TriggerEmitter>& emitter, const engine::Component& owner,
                                 const char* field, Contact fn);
  static TriggerEmitter* OnExit(const engine::Handle<TriggerEmitter>& emitter, const engine::Component& owner,
                                const char* field, Contact fn);

  // The other collider's object has exactly this name or tag.
  static bool Named(const engine::Collider2D& other, std::string_view name);
  static bool Tagged(const engine::Collider2D& other, std::string_view tag);

  // The DraggableItem beside the emitter; nullptr, logged, without one.
  static DraggableItem* ItemOf(const TriggerEmitter& emitter, const engine::Component& owner);

  // A forced drop: the release handler without pointer data, which ends a
  // drag in progress. Nothing for nullptr.
  static void ForceRelease(DraggableItem* item);

  // The win after seconds of game time: the correct effect inside level's
  // object, and the level passes when it has gone. Owned by level.
  static engine::TimerHandle WinAfter(const engine::Component& level, float seconds);

  // Glide back: item's world position now is its home; its drag start kills
  // the tweens identified by its object (one under way stops where it is),
  // its drag end glides it home over seconds, identified by its object.
  // Owned by owner. Returns the home. onBack, when given, runs as each glide
  // starts (a sound).
  static engine::Vec2 GlideBack(const engine::Component& owner, DraggableItem& item, float seconds,
                                std::function<void()> onBack = {});

  // Starts item's glide to a world point over seconds, identified by its
  // object, as GlideBack does.
  static void GlideTo(DraggableItem& item, engine::Vec2 home, float seconds);

  // A piece that counts once let go high enough: a release at or above the
  // world height of marker switches the piece's image off (no longer drawn,
  // nor pressed) and runs onHigh; lower, it stays where it was let go.
  // Owned by owner; marker (the scene field named field) is read at each
  // release.
  static void WireRaise(const engine::Component& owner, DraggableItem& piece,
                        const engine::Handle<engine::GameObject>& marker, const char* field,
                        std::function<void()> onHigh);

  // Puts t at a world point at once, keeping its z.
  static void PutAt(engine::Transform& t, engine::Vec2 world);

  // Flies t out of sight: its anchored x (alongX) or y moves by `by` from
  // where it is, at speed units per second, identified by its object.
  static void FlyOut(engine::Transform& t, bool alongX, float by, float speed);

  // A piece dragged off the screen: the first edge of canvas's rectangle
  // (right, left, top, bottom) that t's anchored position comes within the
  // threshold of sends t out that way (FlyOut by `by` at speed), so a corner
  // drag flies sideways. True when it went.
  static bool FlyOffEdge(engine::Transform& t, const engine::Transform& canvas, float horizontalThreshold,
                         float verticalThreshold, float by, float speed);
};
