#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tw_test {

struct Rgb {
  std::uint8_t r, g, b;
};

// A short video made by the test with FFmpeg's encoders, so that its pixels
// are known. "png" in "matroska" is lossless; "mpeg4" in "mp4" is the kind a
// phone plays.
struct TestVideo {
  int width = 32;
  int height = 16;
  int frames = 3;
  int fps = 10;
  std::string codec = "png";
  std::string container = "matroska";
  // The colour of pixel (x, y), rows top-down, in frame f.
  std::function<Rgb(int f, int x, int y)> colour;
};

// Writes the video; returns an error text, empty on success.
std::string writeTestVideo(const std::filesystem::path& file, const TestVideo& v);

// Top half red and bottom half green; blue carries 40 times the frame number.
Rgb stripes(int f, int x, int y, int height);
TestVideo stripedVideo(std::string codec = "png", std::string container = "matroska");

}  // namespace tw_test
