#pragma once

#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/ui/pixel_texture.h"

namespace engine {

class VideoDecoder;

// Plays a local video file into a texture that a raw image shows. Prepare
// opens the file and decodes its first frame; Play runs the frames on with
// game time while the component is enabled, and holds the last frame at the
// end; Play after the end starts again. A file that is missing or cannot be decoded is logged once with its
// name and the reason; the player then stays unprepared.
class VideoPlayer : public Component {
 public:
  // A local file path, or a "file://" URL.
  const std::string& url() const { return url_; }
  // A new address drops what was prepared.
  void setUrl(std::string url);

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Prepares first when needed.
  void Play();
  bool isPlaying() const { return playing_; }
  // Seconds of the video played.
  double time() const { return clock_; }
  // The current frame; null until prepared.
  const std::shared_ptr<PixelTexture>& texture() const { return texture_; }
  // Why the last Prepare failed; empty when it did not.
  const std::string& error() const { return error_; }

  void Update() override;

 private:
  void reset();
  void fail(std::string why);

  std::string url_;
  std::shared_ptr<VideoDecoder> decoder_;
  std::shared_ptr<PixelTexture> texture_;
  std::string error_;
  double clock_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
  bool pending_ = false;  // the decoder holds a frame not yet shown
  bool ended_ = false;
};

}  // namespace engine
