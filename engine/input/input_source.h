#pragma once

#include "engine/input/input_types.h"

namespace engine {

// Feeds the input state once per frame: the window front end or the test
// input driver.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // frame holds the previous frame's sensor values, language and
  // orientation, with no touches and no back key; the source fills in this
  // frame. Touch phases are the source's; deltas are computed by Input.
  virtual void poll(InputFrame& frame) = 0;
};

}  // namespace engine
