#include "engine/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/window.h"

namespace engine {

SdlInput::SdlInput(ToLogical mouse, ToLogical finger) : mouse_(std::move(mouse)), touch_(std::move(finger)) {}

SdlInput::SdlInput(const Window& w)
    : SdlInput([&w](Vec2 p) { return w.windowToLogical(p); }, [&w](Vec2 n) { return w.normalizedToLogical(n); }) {}

const char* SdlInput::keysHelp() {
  return "  left mouse button   the first finger\n"
         "  right mouse button  pin a held second finger where pressed; again to lift it\n"
         "  mouse wheel         pinch around the pointer (two fingers)\n"
         "  touch screen        every finger\n"
         "  Escape, Backspace   the back key\n"
         "  0 .. 6              device orientation 0 .. 6 (1 portrait, 3/4 landscape, 5 face up)\n"
         "  arrow keys          tilt the phone while held (accelerometer)\n"
         "  S                   shake the phone\n"
         "  H                   home: send the app to the background (pause)\n";
}

SdlInput::Finger* SdlInput::finger(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

bool SdlInput::fingerDown(int id) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id && !f.lifted; });
}

void SdlInput::down(int id, Vec2 at) {
  if (Finger* f = finger(id)) {
    // Lifted but not yet reported as ended: report the end first.
    if (!f->lifted) return;
    std::erase_if(fingers_, [&](const Finger& g) { return g.id == id; });
  }
  fingers_.push_back({id, at, at});
}

void SdlInput::move(int id, Vec2 to) {
  if (Finger* f = finger(id); f && !f->lifted) f->position = to;
}

void SdlInput::up(int id) {
  if (Finger* f = finger(id)) f->lifted = true;
}

void SdlInput::placeWheelFingers() {
  Vec2 half{wheelDistance_ * 0.5f, 0};
  move(kMouseFinger, wheelCentre_ - half);
  move(kPinnedFinger, wheelCentre_ + half);
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      pointer_ = mouse_({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      if (!wheelPinch_) move(kMouseFinger, pointer_);
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      pointer_ = mouse_({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      bool press = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (wheelPinch_) return true;
        if (press)
          down(kMouseFinger, pointer_);
        else
          up(kMouseFinger);
      } else if (e.button.button == SDL_BUTTON_RIGHT && press && !wheelPinch_) {
        if (fingerDown(kPinnedFinger))
          up(kPinnedFinger);
        else
          down(kPinnedFinger, pointer_);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      if (!wheelPinch_) {
        // Only from a hand off the screen: no finger may be down already.
        if (fingerDown(kMouseFinger) || fingerDown(kPinnedFinger)) return true;
        wheelPinch_ = true;
        wheelCentre_ = pointer_;
        wheelDistance_ = kWheelPinchStart;
        Vec2 half{wheelDistance_ * 0.5f, 0};
        down(kMouseFinger, wheelCentre_ - half);
        down(kPinnedFinger, wheelCentre_ + half);
      }
      float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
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
        if (it == bound_.end()) {
          int id = kFirstTouchFinger;
          while (finger(id) || std::any_of(bound_.begin(), bound_.end(), [&](const Bound& b) { return b.id == id; })) ++id;
          bound_.push_back({e.tfinger.fingerId, id});
          down(id, p);
        }
      } else if (it != bound_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          move(it->id, p);
        } else {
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
        default:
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

Vec3 SdlInput::tiltAcceleration() const {
  float x = (right_ ? kTilt : 0) - (left_ ? kTilt : 0);
  float y = (upKey_ ? kTilt : 0) - (downKey_ ? kTilt : 0);
  // Still 1 g in all: what is not along x and y points down through the back.
  float z = -std::sqrt(std::max(0.0f, 1 - x * x - y * y));
  return {x, y, z};
}

void SdlInput::poll(InputFrame& frame) {
  if (wheelPinch_ && ++wheelIdle_ > kWheelReleaseFrames) {
    up(kMouseFinger);
    up(kPinnedFinger);
    wheelPinch_ = false;
  }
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
      t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.reported = f.position;
    frame.touches.push_back(t);
  }
  std::erase_if(fingers_, [&](const Finger& f) {
    if (!f.lifted) return false;
    for (auto& t : frame.touches)
      if (t.fingerId == f.id) return t.phase == TouchPhase::Ended;
    return false;
  });

  Vec3 a = tiltAcceleration();
  if (shakeLeft_ > 0) {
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
