#include "engine/video/video_player.h"

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/video/video_decoder.h"

namespace engine {

void VideoPlayer::setUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  reset();
}

void VideoPlayer::reset() {
  decoder_.reset();
  texture_.reset();
  error_.clear();
  clock_ = 0;
  prepared_ = playing_ = pending_ = ended_ = false;
}

void VideoPlayer::fail(std::string why) {
  logWarning("{}", why);
  std::string keep = std::move(why);
  reset();
  error_ = std::move(keep);
}

void VideoPlayer::Prepare() {
  if (prepared_) return;
  std::string path = url_;
  if (path.starts_with("file://")) path.erase(0, 7);
  if (path.empty()) return fail(fmt::format("video player '{}': no file to play", name()));
  if (path.find("://") != std::string::npos) return fail(fmt::format("video player '{}': {} is not a local file", name(), url_));
  auto opened = VideoDecoder::open(path);
  if (!opened) return fail(opened.error());
  decoder_ = *opened;
  auto first = decoder_->next();
  if (!first) return fail(first.error());
  if (!*first) return fail(fmt::format("video {}: no frame in it", path));
  // A restart draws into the texture that raw images already show.
  if (!texture_) texture_ = std::make_shared<PixelTexture>();
  decoder_->copyTo(*texture_);
  error_.clear();
  clock_ = 0;
  prepared_ = true;
}

void VideoPlayer::Play() {
  // After the end it starts again from the first frame.
  if (ended_) {
    prepared_ = pending_ = ended_ = false;
    decoder_.reset();
  }
  Prepare();
  if (prepared_) playing_ = true;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  clock_ += context().time().deltaTime;
  // Shows the last frame whose time has come; decodes one ahead.
  for (;;) {
    if (!pending_) {
      auto r = decoder_->next();
      if (!r) {
        logWarning("{}", r.error());
        playing_ = false;
        return;
      }
      if (!*r) {  // the end: the last frame stays
        playing_ = false;
        ended_ = true;
        return;
      }
      pending_ = true;
    }
    if (decoder_->frameTime() > clock_) return;
    decoder_->copyTo(*texture_);
    pending_ = false;
  }
}

}  // namespace engine
