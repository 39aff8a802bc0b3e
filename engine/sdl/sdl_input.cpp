/*
 * Turns SDL events into the touches, tilt, orientation and back key a phone would report. handle()
 * only changes stored state; poll() copies that state into the InputFrame, so presses between two
 * polls reach the game together. The left button, pinned fingers, wheel pinch and real touches
 * share one FingerSet and are kept apart by id. A lift only marks a finger, which stays in the set
 * for poll() to report.
 */
#include "engine/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/window.h"
#include "engine/ui/screen.h"

namespace engine {

SdlInput::SdlInput(ToLogical mouse, ToLogical finger, Vec2 screen)
    : mouse_(std::move(mouse)), touch_(std::move(finger)), screen_(screen) {}

// The lambdas keep a reference to the window, so w must outlive this object.
SdlInput::SdlInput(const Window& w)
    : SdlInput([&w](Vec2 p) { return w.windowToLogical(p); }, [&w](Vec2 n) { return w.normalizedToLogical(n); },
               Screen::size()) {}

const char* SdlInput::keysHelp() {
  return "  left mouse button   the first finger\n"
         "  right mouse button  pin one more held finger where pressed; on a pinned one, lift it\n"
         "  Shift + left drag   move the pinned finger nearest the pointer (it stays held)\n"
         "  mouse wheel         pinch around the pointer (two fingers)\n"
         "  touch screen        every finger\n"
         "  Escape, Backspace   the back key\n"
         "  0 .. 6              device orientation 0 .. 6 (1 portrait, 3/4 landscape, 5 face up)\n"
         "  arrow keys          tilt the phone while held (accelerometer)\n"
         "  S                   shake the phone\n"
         "  H                   home: send the app to the background (pause)\n";
}

bool SdlInput::fingerDown(int id) const { return fingers_.isDown(id); }

std::vector<Vec2> SdlInput::pinnedFingers() const {
  std::vector<Vec2> out;
  for (int id : pinned_)
    if (const FingerSet::Finger* f = fingers_.find(id)) out.push_back(f->position);
  return out;
}

// A lifted finger still in the set keeps its id taken. With 1 and 2 in use, freeId(1) returns 3.
int SdlInput::freeId(int from) const {
  int id = from;
  while (fingers_.find(id) || std::any_of(bound_.begin(), bound_.end(), [&](const Bound& b) { return b.id == id; })) ++id;
  return id;
}

// On a tie the finger pinned first wins. With none found, distance is set to 0, so callers check
// the returned id first.
int SdlInput::nearestPinned(Vec2 p, float* distance) const {
  int best = -1;
  float bestDistance = 0;
  for (int id : pinned_) {
    const FingerSet::Finger* f = fingers_.find(id);
    if (!f) continue;
    float d = Vec2::distance(f->position, p);
    if (best < 0 || d < bestDistance) best = id, bestDistance = d;
  }
  if (distance) *distance = bestDistance;
  return best;
}

void SdlInput::down(int id, Vec2 at) {
  if (FingerSet::Finger* f = fingers_.find(id)) {
    // Lifted but not yet reported as ended: report the end first.
    if (!f->lifted) return;
    fingers_.remove(id);
  }
  fingers_.add(id, at);
}

void SdlInput::move(int id, Vec2 to) {
  if (FingerSet::Finger* f = fingers_.find(id); f && !f->lifted)
    f->position = {std::clamp(to.x, 0.0f, screen_.x), std::clamp(to.y, 0.0f, screen_.y)};
}

void SdlInput::up(int id) {
  if (FingerSet::Finger* f = fingers_.find(id)) f->lifted = true;
}

void SdlInput::placeWheelFingers() {
  Vec2 half{wheelDistance_ * 0.5f, 0};
  // At distance 400 the fingers sit 200 pixels left and right of the centre; near an edge move()
  // clamps them, so they can be closer than wheelDistance_.
  move(kMouseFinger, wheelCentre_ - half);
  move(kPinnedFinger, wheelCentre_ + half);
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // SDL marks mouse events made from touches with this id; the finger events already cover
      // them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      Vec2 was = pointer_;
      pointer_ = mouse_({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      if (moving_ >= 0) {
        // The grabbed finger keeps its offset to the pointer: no jump.
        if (const FingerSet::Finger* f = fingers_.find(moving_)) move(moving_, f->position + (pointer_ - was));
      } else if (!wheelPinch_) {
        move(kMouseFinger, pointer_);
      }
      return false;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      pointer_ = mouse_({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      bool press = e.type == SDL_MOUSEBUTTONDOWN;
      // Only presses are refused on the bars: a release there must still lift the finger or end
      // the drag.
      if (press && !onScreen(pointer_)) return true;
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (wheelPinch_) return true;
        if (!press) {
          if (moving_ >= 0)
            moving_ = -1;
          else
            up(kMouseFinger);
        } else if (shift_ && !fingerDown(kMouseFinger) && nearestPinned(pointer_, nullptr) >= 0) {
          moving_ = nearestPinned(pointer_, nullptr);
        } else {
          down(kMouseFinger, pointer_);
        }
      } else if (e.button.button == SDL_BUTTON_RIGHT && press && !wheelPinch_) {
        float distance = 0;
        int near = nearestPinned(pointer_, &distance);
        // With a finger pinned at (500, 800), a click at (530, 840) is 50 pixels away and lifts
        // it; one at (560, 880) is 100 away and pins another.
        if (near >= 0 && distance <= kPinReach) {
          up(near);
          pinned_.erase(std::find(pinned_.begin(), pinned_.end(), near));
          if (moving_ == near) moving_ = -1;
        } else if (static_cast<int>(pinned_.size()) < kMaxPinned) {
          int id = freeId(kPinnedFinger);
          down(id, pointer_);
          pinned_.push_back(id);
        }
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      if (!wheelPinch_) {
        // Only from a hand off the screen: no finger may be down already.
        if (fingerDown(kMouseFinger) || !pinned_.empty() || !onScreen(pointer_)) return true;
        wheelPinch_ = true;
        wheelCentre_ = pointer_;
        wheelDistance_ = kWheelPinchStart;
        Vec2 half{wheelDistance_ * 0.5f, 0};
        // The fingers must exist first, since placeWheelFingers() only moves fingers that are
        // down.
        down(kMouseFinger, wheelCentre_ - half);
        down(kPinnedFinger, wheelCentre_ + half);
      }
      float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      // One notch up from the start gives 440, so 220 on each side. The lower limit keeps the two
      // fingers from meeting or crossing.
      wheelDistance_ = std::clamp(wheelDistance_ + notches * kWheelPinchStep, 20.0f, 2000.0f);
      placeWheelFingers();
      wheelIdle_ = 0;
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 p = touch_({e.tfinger.x, e.tfinger.y});
      auto it = std::find_if(bound_.begin(), bound_.end(), [&](const Bound& b) { return b.sdl == e.tfinger.fingerId; });
      if (e.type == SDL_FINGERDOWN) {
        // A touch that starts on the bars is never bound, so its later motion and release find no
        // entry and move nothing.
        if (it == bound_.end() && onScreen(p)) {
          int id = freeId(kFirstTouchFinger);
          bound_.push_back({e.tfinger.fingerId, id});
          down(id, p);
        }
      } else if (it != bound_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          move(it->id, p);
        } else {
          // The last position goes in before up(), as move() ignores a lifted finger.
          move(it->id, p);
          up(it->id);
          bound_.erase(it);
        }
      }
      return e.type != SDL_FINGERMOTION;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool press = e.type == SDL_KEYDOWN;
      SDL_Keycode k = e.key.keysym.sym;
      switch (k) {
        case SDLK_LEFT: left_ = press; break;
        case SDLK_RIGHT: right_ = press; break;
        case SDLK_UP: upKey_ = press; break;
        case SDLK_DOWN: downKey_ = press; break;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: shift_ = press; break;
        default:
          // Key repeat is dropped here so that holding S or H acts once. The digit keycodes are
          // consecutive: SDLK_3 - SDLK_0 gives orientation 3.
          if (!press || e.key.repeat) break;
          if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)
            back_ = true;
          else if (k >= SDLK_0 && k <= SDLK_6)
            orientation_ = static_cast<DeviceOrientation>(k - SDLK_0);
          else if (k == SDLK_s)
            shakeLeft_ = kShakeFrames;
          else if (k == SDLK_h)
            home_ = true;
          break;
      }
      return press;
    }
    default:
      return false;
  }
}

bool SdlInput::takeHomeRequest() {
  bool h = home_;
  home_ = false;
  return h;
}

// Opposite arrows cancel. Right and up together give x = 0.5, y = 0.5 and z = -sqrt(0.5), about
// -0.71; with no arrow it is (0, 0, -1).
Vec3 SdlInput::tiltAcceleration() const {
  float x = (right_ ? kTilt : 0) - (left_ ? kTilt : 0);
  float y = (upKey_ ? kTilt : 0) - (downKey_ ? kTilt : 0);
  // Still 1 g in all: what is not along x and y points down through the back.
  float z = -std::sqrt(std::max(0.0f, 1 - x * x - y * y));
  return {x, y, z};
}

void SdlInput::poll(InputFrame& frame) {
  // Each notch resets the count, so the 16th poll after the last one lifts both fingers, ahead of
  // report() so that this frame already carries the lift.
  if (wheelPinch_ && ++wheelIdle_ > kWheelReleaseFrames) {
    up(kMouseFinger);
    up(kPinnedFinger);
    wheelPinch_ = false;
  }
  fingers_.report(frame.touches);

  Vec3 a = tiltAcceleration();
  if (shakeLeft_ > 0) {
    // The sign flips every poll: +4 at 30, -4 at 29, down to -4 at 1, added on top of the tilt.
    a.x += (shakeLeft_ % 2 == 0) ? kShakeStrength : -kShakeStrength;
    --shakeLeft_;
  }
  frame.acceleration = a;
  frame.orientation = orientation_;
  frame.systemLanguage = language_;
  frame.backKeyDown = back_;
  back_ = false;
}

}  // namespace engine
