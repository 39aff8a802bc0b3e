#pragma once

#include <vector>

#include "engine/input/input_types.h"
#include "engine/math/math.h"

namespace engine {

// The fingers an input source holds between frames, reported each frame as
// touches with their phases. A finger lifted before any frame saw it still
// shows one Began frame, then one Ended frame, then it is gone.
class FingerSet {
 public:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 reported;
    bool began = false;  // Began was reported
    bool lifted = false;
  };

  Finger* find(int id);
  const Finger* find(int id) const;
  // Down and not yet lifted.
  bool isDown(int id) const;
  void add(int id, Vec2 at);
  void remove(int id);
  // Appends this frame's touches and forgets the fingers that ended.
  void report(std::vector<Touch>& out);

 private:
  std::vector<Finger> fingers_;
};

}  // namespace engine
