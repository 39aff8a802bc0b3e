/*
 * Loads a saved picture and reads pixels from it, for colour checks and for finding text. The
 * picture is converted once to four bytes a pixel in the order r, g, b, a, so the readers need not
 * know the file's format. A picture that fails to load leaves no surface, so test ok() before
 * calling anything else.
 */
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace tanglewit::test {

struct Rgba {
  int r, g, b, a;
};

// A saved frame, read in logical pixels with y up as the game places things.
class Shot {
 public:
  explicit Shot(const std::filesystem::path& png) {
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    if (raw) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgba at(int x, int yUp) const {
    // Rows are stored from the top down: in a picture 1920 high, yUp 0 is row 1919.
    int y = surface_->h - 1 - yUp;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels of a box (x0, y0 bottom-left, y up) that are nearly white: text.
  std::vector<bool> inkMask(int x0, int y0, int w, int h) const {
    std::vector<bool> m;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        Rgba c = at(x, y);
        m.push_back(c.r > 160 && c.g > 160 && c.b > 160);
      }
    return m;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Allows 3 steps a channel for rounding in blending; alpha is not compared.
inline void expectColour(const Shot& s, int x, int y, Rgba want, const char* what) {
  Rgba c = s.at(x, y);
  EXPECT_NEAR(c.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, want.b, 3) << what << " at " << x << "," << y;
}

inline int count(const std::vector<bool>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }

}  // namespace tanglewit::test
