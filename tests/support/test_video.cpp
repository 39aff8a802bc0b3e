/*
 * Renders a video frame by frame from a colour callback, encodes it with FFmpeg and muxes it into
 * a file. Pixels go from a packed RGB buffer through swscale into the encoder's frame, and drain()
 * moves finished packets into the container. One Writer holds the FFmpeg objects for the whole
 * call, so an early return on an error still releases them. Errors travel as text.
 */
#include "test_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace tw_test {

namespace {

std::string err(const char* what, int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return std::string(what) + ": " + buf;
}

// Owns what writeTestVideo allocates. The free calls accept null, so the destructor works however
// far the setup got. stream is not freed separately because it belongs to out.
struct Writer {
  AVFormatContext* out = nullptr;
  AVCodecContext* enc = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* sws = nullptr;
  AVStream* stream = nullptr;
  ~Writer() {
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    if (out && out->pb) avio_closep(&out->pb);
    avformat_free_context(out);
  }
  // One frame sent may yield no packet or several, hence the loop. EAGAIN means the encoder wants
  // more input and EOF that the flush is complete; both count as success.
  std::string drain() {
    for (;;) {
      int rc = avcodec_receive_packet(enc, packet);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
      if (rc < 0) return err("encode", rc);
      // avformat_write_header may have changed the stream's time base, so timestamps are converted
      // from the encoder's.
      av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if ((rc = av_interleaved_write_frame(out, packet)) < 0) return err("write", rc);
    }
  }
};

}  // namespace

Rgb stripes(int f, int, int y, int height) {
  // The cast wraps: frame 2 gives 80, but frame 7 gives 280 - 256 = 24.
  auto blue = static_cast<std::uint8_t>(40 * f);
  return y < height / 2 ? Rgb{255, 0, blue} : Rgb{0, 255, blue};
}

TestVideo stripedVideo(std::string codec, std::string container) {
  TestVideo v;
  v.codec = std::move(codec);
  v.container = std::move(container);
  int h = v.height;
  // h is captured by value, so changing height on the returned video does not move the split.
  v.colour = [h](int f, int x, int y) { return stripes(f, x, y, h); };
  return v;
}

std::string writeTestVideo(const std::filesystem::path& file, const TestVideo& v) {
  Writer w;
  int rc = avformat_alloc_output_context2(&w.out, nullptr, v.container.c_str(), file.string().c_str());
  if (rc < 0 || !w.out) return err("container", rc);
  const AVCodec* codec = avcodec_find_encoder_by_name(v.codec.c_str());
  if (!codec) return "no encoder " + v.codec;
  w.stream = avformat_new_stream(w.out, nullptr);
  w.enc = avcodec_alloc_context3(codec);
  w.enc->width = v.width;
  w.enc->height = v.height;
  w.enc->time_base = {1, v.fps};
  w.enc->framerate = {v.fps, 1};
  w.enc->gop_size = 1;
  w.enc->pix_fmt = v.codec == "png" ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_YUV420P;
  if (v.codec != "png") {
    w.enc->flags |= AV_CODEC_FLAG_QSCALE;
    w.enc->global_quality = FF_QP2LAMBDA * 2;
  }
  // Has to be set before avcodec_open2, which reads the flag when it creates the codec headers.
  if (w.out->oformat->flags & AVFMT_GLOBALHEADER) w.enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((rc = avcodec_open2(w.enc, codec, nullptr)) < 0) return err("open encoder", rc);
  if ((rc = avcodec_parameters_from_context(w.stream->codecpar, w.enc)) < 0) return err("parameters", rc);
  w.stream->time_base = w.enc->time_base;
  if ((rc = avio_open(&w.out->pb, file.string().c_str(), AVIO_FLAG_WRITE)) < 0) return err("open file", rc);
  if ((rc = avformat_write_header(w.out, nullptr)) < 0) return err("header", rc);

  w.frame = av_frame_alloc();
  w.packet = av_packet_alloc();
  w.frame->format = w.enc->pix_fmt;
  w.frame->width = v.width;
  w.frame->height = v.height;
  if ((rc = av_frame_get_buffer(w.frame, 0)) < 0) return err("frame", rc);
  w.sws = sws_getContext(v.width, v.height, AV_PIX_FMT_RGB24, v.width, v.height, w.enc->pix_fmt, SWS_POINT, nullptr,
                         nullptr, nullptr);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(v.width * v.height * 3));
  for (int f = 0; f < v.frames; ++f) {
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) {
        Rgb c = v.colour(f, x, y);
        std::uint8_t* p = &rgb[static_cast<std::size_t>((y * v.width + x) * 3)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
      }
    // The encoder may still reference the buffer sent last time; if so, the frame gets a new one
    // before it is overwritten.
    if ((rc = av_frame_make_writable(w.frame)) < 0) return err("writable", rc);
    const std::uint8_t* src[1] = {rgb.data()};
    int stride[1] = {v.width * 3};
    sws_scale(w.sws, src, stride, 0, v.height, w.frame->data, w.frame->linesize);
    // Counted in units of 1/fps: at 10 fps, frame 2 is shown at 0.2 s.
    w.frame->pts = f;
    if ((rc = avcodec_send_frame(w.enc, w.frame)) < 0) return err("send", rc);
    if (std::string e = w.drain(); !e.empty()) return e;
  }
  // A null frame starts the flush, and the drain after it collects packets the encoder held back.
  // The trailer must follow the last of them.
  avcodec_send_frame(w.enc, nullptr);
  if (std::string e = w.drain(); !e.empty()) return e;
  if ((rc = av_write_trailer(w.out)) < 0) return err("trailer", rc);
  return {};
}

}  // namespace tw_test
