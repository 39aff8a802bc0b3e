/*
 * Opens either a resizable window with an SDL renderer or, headless, a software renderer on a
 * surface the size of the logical screen. fit() is the rule shared by drawing and input: drawing
 * applies it to the renderer's output size in pixels, input to the window size in points, so
 * picture and pointer agree on high-density displays. A screenshot bypasses it and draws at
 * logical size.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/sdl/canvas_renderer.h"
#include "engine/ui/screen.h"

namespace engine {

// Each SDL handle is stored in w as soon as it is made, so an early return frees what exists
// through the destructor.
Result<std::shared_ptr<Window>> Window::open(const WindowDef& def) {
  std::shared_ptr<Window> w(new Window());
  int lw = Screen::width(), lh = Screen::height();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (def.headless) {
    w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, lw, lh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!w->surface_) return Result<std::shared_ptr<Window>>::failure(fmt::format("no picture for drawing: {}", SDL_GetError()));
    // With blending on, the blit in screenshot() would mix the picture into the target instead of
    // copying its alpha.
    SDL_SetSurfaceBlendMode(w->surface_, SDL_BLENDMODE_NONE);
    w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    if (!w->renderer_)
      return Result<std::shared_ptr<Window>>::failure(fmt::format("no software renderer: {}", SDL_GetError()));
    return w;
  }
  // Touches arrive as touches only; the mouse is handled on its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Result<std::shared_ptr<Window>>::failure(fmt::format("no video: {}", SDL_GetError()));
  // Set only after success, so the destructor quits just what was started; headless never starts
  // it.
  w->videoInit_ = true;
  // Nothing is shown offscreen: draw in software, as headless does, unless told otherwise.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "offscreen" && !SDL_getenv("SDL_RENDER_DRIVER")) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  std::string title = def.title;
  if (title.empty()) {
    const Context* ctx = Context::currentOrNull();
    title = ctx ? ctx->definition().appTitle : ContextDef{}.appTitle;
  }
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) return Result<std::shared_ptr<Window>>::failure(fmt::format("no window: {}", SDL_GetError()));
  // screenshot() draws into a target texture, so the renderer must support one.
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
  if (def.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!w->renderer_) return Result<std::shared_ptr<Window>>::failure(fmt::format("no renderer: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(w->window_, 90, 160);
  return w;
}

Window::~Window() {
  // The renderer goes first because it draws on the window or surface, and the subsystem last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

Window::View Window::fit(float w, float h) {
  float lw = static_cast<float>(Screen::width()), lh = static_cast<float>(Screen::height());
  View v;
  // With a 1080 x 1920 logical screen in a 540 x 1200 area, scale is min(0.5, 0.625) = 0.5,
  // offsetX 0 and offsetY (1200 - 960) / 2 = 120. The lower bound keeps later divisions by scale
  // finite for an area of size zero.
  v.scale = std::max(std::min(w / lw, h / lh), 1e-4f);
  v.offsetX = (w - lw * v.scale) * 0.5f;
  v.offsetY = (h - lh * v.scale) * 0.5f;
  return v;
}

void Window::setLogicalView() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  View v = fit(static_cast<float>(ow), static_cast<float>(oh));
  // SDL keeps the viewport in scaled units.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, v.scale, v.scale);
  // SDL multiplies this rectangle by the scale just set, hence the division: an offset of 120
  // output pixels at scale 0.5 is passed as 240.
  SDL_Rect vp{static_cast<int>(v.offsetX / v.scale), static_cast<int>(v.offsetY / v.scale), Screen::width(), Screen::height()};
  SDL_RenderSetViewport(renderer_, &vp);
}

void Window::present(CanvasRenderer& r) {
  if (headless()) {
    r.draw();
    return;
  }
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  setLogicalView();
  r.draw();
  SDL_RenderPresent(renderer_);
}

Status Window::screenshot(CanvasRenderer& r, const std::filesystem::path& png) {
  int lw = Screen::width(), lh = Screen::height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, lw, lh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return Status::failure(fmt::format("no picture for the screenshot: {}", SDL_GetError()));
  Status st;
  if (headless()) {
    r.draw();
    SDL_BlitSurface(surface_, nullptr, shot, nullptr);
  } else {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, lw, lh);
    if (!target) {
      SDL_FreeSurface(shot);
      return Status::failure(fmt::format("no offscreen target: {}", SDL_GetError()));
    }
    SDL_SetRenderTarget(renderer_, target);
    // Scale 1 and the full viewport put one logical pixel on one texture pixel, whatever the
    // window size.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    r.draw();
    // Reads the bound target, so it must run before the target is reset.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
      st = Status::failure(fmt::format("could not read the frame: {}", SDL_GetError()));
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
  }
  if (st.ok()) {
    std::error_code ec;
    // A folder that can't be made surfaces as the save failure below.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (IMG_SavePNG(shot, png.string().c_str()) != 0)
      st = Status::failure(fmt::format("could not write {}: {}", png.string(), SDL_GetError()));
  }
  SDL_FreeSurface(shot);
  return st;
}

// In a 540 x 960 window with a 1080 x 1920 logical screen, (270, 240) becomes x = 540 and yDown =
// 480, so y = 1920 - 480 = 1440. Headless, the size is the logical screen's and only y changes.
Vec2 Window::windowToLogical(Vec2 p) const {
  int ww = Screen::width(), wh = Screen::height();
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  View v = fit(static_cast<float>(ww), static_cast<float>(wh));
  float x = (p.x - v.offsetX) / v.scale;
  float yDown = (p.y - v.offsetY) / v.scale;
  return {x, static_cast<float>(Screen::height()) - yDown};
}

Vec2 Window::normalizedToLogical(Vec2 n) const {
  int ww = Screen::width(), wh = Screen::height();
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  return windowToLogical({n.x * static_cast<float>(ww), n.y * static_cast<float>(wh)});
}

void Window::minimise() {
  if (window_) SDL_MinimizeWindow(window_);
}

}  // namespace engine
