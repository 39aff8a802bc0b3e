#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Fruit falls under normal gravity and is sorted into bowls: the level
// passes a second after the last fruit came to rest in a bowl when every
// bowl holds exactly three, all of one kind (one object name).
class Level247 : public engine::Component {
 public:
  // What lies in each bowl, in bowl order; each a set (an object is in it at
  // most once), in the order the objects came.
  std::vector<std::vector<engine::Handle<engine::GameObject>>> bowlContents;
  std::vector<engine::Handle<TriggerEmitter>> bowls;  // each on a bowl's catching area
  engine::TimerHandle lastCheckWinCoroutine;          // the pending bowl check

  static constexpr std::size_t kPerBowl = 3;
  static constexpr float kCheckDelay = 1;
  static constexpr engine::Vec2 kGravity{0, -9.81f};

  void Start() override;
  // Runs the bowl check a second from now, in place of one still pending.
  void CheckWin();

  // Every bowl holds exactly three objects of one name (also with no bowls).
  bool Sorted() const;

 private:
  void Enter(std::size_t bowl, engine::Collider2D& other);
  void Exit(std::size_t bowl, engine::Collider2D& other);
  bool solved_ = false;
};

// Registers Level247 and the fields a scene fills.
void register_level247(engine::TypeRegistry& r);
