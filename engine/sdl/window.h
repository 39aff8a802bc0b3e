#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/platform/result.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class CanvasRenderer;

struct WindowDef {
  std::string title;  // empty: the context's app title
  // Window size in screen points; the game sees the logical screen whatever
  // the size, scaled to fit with bars at the sides.
  int width = 540;
  int height = 960;
  // No window: a software renderer on a picture of the logical screen, for
  // screenshots without a display.
  bool headless = false;
  bool vsync = true;
};

// The game's window and its renderer, or, headless, a software renderer on
// a picture of the logical screen. Owns SDL's video side.
class Window {
 public:
  // Opens the window; the error names what SDL said.
  static Result<std::shared_ptr<Window>> open(const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool headless() const { return window_ == nullptr; }
  SDL_Window* native() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The renderer's name ("software", "opengl", ...).
  std::string rendererName() const;

  // Draws a frame with r and shows it (headless: draws into the picture).
  void present(CanvasRenderer& r);
  // Draws a frame with r into an offscreen picture of the logical screen
  // and saves it as PNG.
  Status screenshot(CanvasRenderer& r, const std::filesystem::path& png);

  // A point of the window (in screen points, y down) as a logical screen
  // point (pixels, y up). Points in the bars map outside the screen.
  Vec2 windowToLogical(Vec2 windowPoint) const;
  // A finger position as SDL reports it (0..1 across the window).
  Vec2 normalizedToLogical(Vec2 normalized) const;

  // Sends the app to the background, as a phone's home button would.
  void minimise();

 private:
  Window() = default;
  struct View {
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // of the logical screen, in the unit measured
  };
  // Where the logical screen sits in an area of w x h.
  static View fit(float w, float h);
  void setLogicalView();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool videoInit_ = false;
};

}  // namespace engine
