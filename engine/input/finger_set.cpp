/*
 * Keeps each finger from add() until the report() that emits its Ended touch or until remove(). A
 * lifted finger stays listed until then, so find() can return one for which isDown() is false.
 */
#include "engine/input/finger_set.h"

#include <algorithm>

namespace engine {

FingerSet::Finger* FingerSet::find(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

const FingerSet::Finger* FingerSet::find(int id) const {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

bool FingerSet::isDown(int id) const {
  const Finger* f = find(id);
  return f && !f->lifted;
}

void FingerSet::add(int id, Vec2 at) { fingers_.push_back({id, at, at}); }

void FingerSet::remove(int id) {
  std::erase_if(fingers_, [&](const Finger& f) { return f.id == id; });
}

void FingerSet::report(std::vector<Touch>& out) {
  std::size_t first = out.size();
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    if (!f.began) {
      t.phase = TouchPhase::Began;
      f.began = true;
    } else if (f.lifted) {
      t.phase = TouchPhase::Ended;
    } else {
      // reported holds the position sent last time, so several moves between two reports show as
      // one.
      t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.reported = f.position;
    out.push_back(t);
  }
  // A finger lifted but just reported as Began must stay for its Ended; the search starts at first
  // because out may already hold other touches.
  std::erase_if(fingers_, [&](const Finger& f) {
    if (!f.lifted) return false;
    for (std::size_t i = first; i < out.size(); ++i)
      if (out[i].fingerId == f.id) return out[i].phase == TouchPhase::Ended;
    return false;
  });
}

}  // namespace engine
