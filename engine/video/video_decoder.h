#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/result.h"
#include "engine/ui/pixel_texture.h"

namespace engine {

// The frames of a local video file, one after the other, on the calling
// thread (FFmpeg). Only files are read: no network protocol and only the
// usual containers (MP4/MOV, Matroska/WebM, AVI), since a video may come
// from a download.
class VideoDecoder {
 public:
  // Largest picture side accepted: a bigger one is refused, not allocated.
  static constexpr int kMaxSide = 4096;

  // Opens the file and its best video stream; the error names the file and why.
  static Result<std::shared_ptr<VideoDecoder>> open(const std::filesystem::path& file);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;
  int height() const;

  // Decodes the next frame: true when there is one, false at the end of the
  // stream, a failure when the data is broken.
  Result<bool> next();
  // Seconds from the start of the stream to the frame last decoded.
  double frameTime() const;
  // The frame last decoded as RGBA; version is advanced.
  void copyTo(PixelTexture& out);

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
