/*
 * Opens a local video file with FFmpeg and hands out its pictures one at a time. open() sets up
 * the container, the decoder and the buffers, and returns a failure at the first step that goes
 * wrong. next() then decodes one frame and records its time, and copyTo() converts that frame to
 * RGBA. The frame is held in shared state, so copyTo() gives the picture of the latest successful
 * next() and does nothing before the first.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <mutex>
#include <string>

namespace engine {

namespace {

std::string averror(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

// FFmpeg's own notes ("detected only with low score") go to stderr; only
// its errors are worth that, the reasons are logged here.
void quietLibraryLog() {
  static std::once_flag once;
  // The log level is global to the FFmpeg library, so it is set once per process.
  std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}  // namespace

// Owns the FFmpeg objects. Since open() fills it step by step, an early return there frees
// whatever exists so far; the free functions accept the pointers that are still null.
struct VideoDecoder::Impl {
  std::string name;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scale = nullptr;
  int stream = -1;
  double timeBase = 0;
  double startTime = 0;
  double lastTime = 0;
  bool inputEnded = false;
  bool haveFrame = false;

  ~Impl() {
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  std::string fail(std::string_view what, int code) const {
    return fmt::format("video {}: {}: {}", name, what, averror(code));
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

Result<std::shared_ptr<VideoDecoder>> VideoDecoder::open(const std::filesystem::path& file) {
  using R = Result<std::shared_ptr<VideoDecoder>>;
  quietLibraryLog();
  auto d = std::make_unique<Impl>();
  d->name = file.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return R::failure(fmt::format("video {}: no such file", d->name));

  AVDictionary* options = nullptr;
  // Restricts FFmpeg to local files and to the listed containers, so a file cannot make it open a
  // network address.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,matroska,avi", 0);
  // "file:" so that a colon in the name is never read as a protocol.
  std::string url = "file:" + std::filesystem::absolute(file, ec).string();
  int rc = avformat_open_input(&d->format, url.c_str(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&options);
  if (rc < 0) return R::failure(d->fail("not a readable video", rc));
  if ((rc = avformat_find_stream_info(d->format, nullptr)) < 0) return R::failure(d->fail("no stream information", rc));

  const AVCodec* decoder = nullptr;
  d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (d->stream < 0 || !decoder) return R::failure(d->fail("no video stream it can decode", d->stream < 0 ? d->stream : AVERROR_DECODER_NOT_FOUND));
  AVStream* st = d->format->streams[d->stream];
  d->timeBase = av_q2d(st->time_base);
  // Frame times count from the stream's start: with a time base of 1/90000 and a start of 9000, a
  // frame stamped 12000 is at about 0.033 s.
  d->startTime = st->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(st->start_time) * d->timeBase;

  d->codec = avcodec_alloc_context3(decoder);
  if (!d->codec) return R::failure(d->fail("no decoder", AVERROR(ENOMEM)));
  if ((rc = avcodec_parameters_to_context(d->codec, st->codecpar)) < 0) return R::failure(d->fail("bad stream parameters", rc));
  d->codec->thread_count = 1;  // frames are decoded on the frame thread, one at a time
  if ((rc = avcodec_open2(d->codec, decoder, nullptr)) < 0) return R::failure(d->fail("cannot open the decoder", rc));
  // Checked before any frame is decoded, which bounds the memory a picture can take.
  if (d->codec->width <= 0 || d->codec->height <= 0 || d->codec->width > kMaxSide || d->codec->height > kMaxSide)
    return R::failure(fmt::format("video {}: picture size {}x{} is not accepted (at most {} a side)", d->name, d->codec->width,
                                  d->codec->height, kMaxSide));
  d->packet = av_packet_alloc();
  d->frame = av_frame_alloc();
  if (!d->packet || !d->frame) return R::failure(d->fail("no memory", AVERROR(ENOMEM)));
  return std::shared_ptr<VideoDecoder>(new VideoDecoder(std::move(d)));
}

int VideoDecoder::width() const { return impl_->codec->width; }
int VideoDecoder::height() const { return impl_->codec->height; }
double VideoDecoder::frameTime() const { return impl_->lastTime; }

// Asks the decoder for a frame first and feeds it packets just while it wants more, because one
// packet may yield no frame or several. True means a new frame, false the end of the video.
Result<bool> VideoDecoder::next() {
  Impl& d = *impl_;
  for (;;) {
    int rc = avcodec_receive_frame(d.codec, d.frame);
    if (rc == 0) {
      std::int64_t pts = d.frame->best_effort_timestamp;
      // Without any times, the first frame stays at 0 and the second is at 1/30 s.
      if (pts != AV_NOPTS_VALUE)
        d.lastTime = static_cast<double>(pts) * d.timeBase - d.startTime;
      else if (d.haveFrame)
        d.lastTime += 1.0 / 30;  // a stream without times: an even pace
      d.haveFrame = true;
      return true;
    }
    if (rc == AVERROR_EOF) return false;
    if (rc != AVERROR(EAGAIN)) return Result<bool>::failure(d.fail("broken frame", rc));
    // The input is used up, so asking for more data could not be met.
    if (d.inputEnded) return false;
    // The decoder wants more data.
    rc = av_read_frame(d.format, d.packet);
    if (rc == AVERROR_EOF) {
      d.inputEnded = true;
      // The null packet starts draining; the loop then collects the delayed frames until the
      // decoder reports its end.
      avcodec_send_packet(d.codec, nullptr);  // drain what it holds
      continue;
    }
    if (rc < 0) return Result<bool>::failure(d.fail("cannot read", rc));
    // Packets of other streams, such as sound, are read and dropped.
    if (d.packet->stream_index == d.stream) rc = avcodec_send_packet(d.codec, d.packet);
    // av_read_frame hands over a reference with each packet; it is released before the error check
    // so that a failure does not leak it.
    av_packet_unref(d.packet);
    if (rc < 0 && rc != AVERROR(EAGAIN)) return Result<bool>::failure(d.fail("broken data", rc));
  }
}

void VideoDecoder::copyTo(PixelTexture& out) {
  Impl& d = *impl_;
  if (!d.haveFrame) return;
  const int w = d.frame->width, h = d.frame->height;
  // The size is checked again because it may change within a stream. The early returns leave out
  // and its version untouched.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return;
  // Reuses the converter while size and format stay the same and replaces it otherwise. Input and
  // output sizes are equal, so just the pixel format changes.
  d.scale = sws_getCachedContext(d.scale, w, h, static_cast<AVPixelFormat>(d.frame->format), w, h, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!d.scale) return;
  out.width = w;
  out.height = h;
  // Widened before multiplying, so the product is not computed in int.
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // RGBA is packed into a single plane, so the other three stay empty; a row 640 wide takes 2560
  // bytes.
  std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {w * 4, 0, 0, 0};
  sws_scale(d.scale, d.frame->data, d.frame->linesize, 0, h, planes, strides);
  // Raised after the pixels are written, as the mark of a new picture.
  ++out.version;
}

}  // namespace engine
