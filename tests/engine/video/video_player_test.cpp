/*
 * Small videos are written to a temporary folder, played by a player component in a stepped
 * context, and checked through the pixels of its texture. The generated clips have a known colour
 * per stripe and a blue value that grows with the frame number, so a single pixel tells which
 * frame is shown. Further cases feed missing, damaged or unsuitable addresses and expect a logged
 * error and an unprepared player. The last test goes to the decoder directly.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/video/video_decoder.h"
#include "support/temp_dir.h"
#include "support/test_video.h"

namespace engine::test {
namespace {

using tw_test::Rgb;

// Four bytes per pixel, rows one after another without padding; alpha is left out. The position is
// not checked, so it must lie inside the texture.
Rgb at(const PixelTexture& t, int x, int y) {
  const std::uint8_t* p = &t.rgba[static_cast<std::size_t>((y * t.width + x) * 4)];
  return {p[0], p[1], p[2]};
}

void expectNear(Rgb got, Rgb want, int tolerance, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayerTest() {
    // The message is copied into a string because a view need not stay valid after the call.
    logSink = ctx.log().addSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
  }
  // The sink writes into a member that is destroyed before the context. It has to be removed
  // first, or a message logged during teardown would reach a dead list.
  ~VideoPlayerTest() override { ctx.log().removeSink(logSink); }

  std::filesystem::path write(const std::string& name, const tw_test::TestVideo& v) {
    std::filesystem::path file = tmp / name;
    std::string e = tw_test::writeTestVideo(file, v);
    // The writer returns an error text, empty on success. EXPECT is used because ASSERT cannot
    // return from a function that has a result.
    EXPECT_EQ(e, "");
    return file;
  }
  // Sets the address and nothing more, so tests decide when the file is opened.
  VideoPlayer& player(const std::filesystem::path& file) {
    VideoPlayer& p = ctx.createObject("Video").addComponent<VideoPlayer>();
    p.setUrl(file.string());
    return p;
  }
  // Adding 0.5 rounds to the nearest whole number of steps: 0.15 s gives 9 steps of 1/60 s.
  void advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) ctx.step(1.0f / 60);
  }

  // Declared before the context and so destroyed after it, which means the players are gone before
  // their folder object is.
  tw_test::TempDir tmp{"video"};
  Context ctx;
  int logSink = 0;
  std::vector<std::string> logged;
};

// The tolerance is how far a colour channel may be off: 0 for the lossless format, 12 for the one
// that compresses with loss.
struct FirstFrameCase {
  const char* name;
  const char* codec;
  const char* container;
  const char* file;
  int tolerance;
};

class FirstFrame : public VideoPlayerTest, public testing::WithParamInterface<FirstFrameCase> {};

TEST_P(FirstFrame, PrepareDecodesTheFirstFrameWithItsPixels) {
  const FirstFrameCase& c = GetParam();
  VideoPlayer& p = player(write(c.file, tw_test::stripedVideo(c.codec, c.container)));
  EXPECT_FALSE(p.isPrepared());
  p.Prepare();
  // No step has run since Prepare, so the first frame must be decoded by the time that call
  // returns.
  ASSERT_TRUE(p.isPrepared()) << p.error();
  ASSERT_TRUE(p.texture());
  const PixelTexture& t = *p.texture();
  ASSERT_EQ(t.width, 32);
  ASSERT_EQ(t.height, 16);
  ASSERT_EQ(t.rgba.size(), 32u * 16 * 4);
  // Rows run top-down: red on top, green below, no blue in frame 0.
  expectNear(at(t, 3, 2), {255, 0, 0}, c.tolerance, "top");
  expectNear(at(t, 28, 13), {0, 255, 0}, c.tolerance, "bottom");
  EXPECT_EQ(t.rgba[3], 255) << "opaque";
  // Preparing shows the first frame but must not start the playback.
  EXPECT_FALSE(p.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Formats, FirstFrame,
                         testing::Values(FirstFrameCase{"LosslessMatroska", "png", "matroska", "a.mkv", 0},
                                         FirstFrameCase{"Mpeg4InMp4", "mpeg4", "mp4", "a.mp4", 12}),
                         [](const testing::TestParamInfo<FirstFrameCase>& i) { return std::string(i.param.name); });

TEST_F(VideoPlayerTest, FramesAdvanceWithGameTimeAndTheLastOneStays) {
  tw_test::TestVideo v = tw_test::stripedVideo();
  v.frames = 4;  // 0.1 s each
  VideoPlayer& p = player(write("four.mkv", v));
  // There is no Prepare beforehand; playing has to do that part itself.
  p.Play();
  ASSERT_TRUE(p.isPlaying()) << p.error();
  // Looks the texture up anew each time. Blue is 40 times the frame number, so 0, 40, 80 and 120
  // stand for the four frames.
  auto blue = [&] { return at(*p.texture(), 0, 0).b; };
  EXPECT_EQ(blue(), 0);
  advance(0.15);
  // At 0.15 s the second frame is showing, as it covers 0.1 to 0.2 s.
  EXPECT_EQ(blue(), 40);
  // Stopped game time holds the picture.
  ctx.time().timeScale = 0;
  advance(0.5);
  EXPECT_EQ(blue(), 40);
  ctx.time().timeScale = 1;
  advance(0.1);
  // The half second of stopped time does not count: 0.15 + 0.1 = 0.25 s falls in the third frame.
  EXPECT_EQ(blue(), 80);
  std::uint64_t version = p.texture()->version;
  advance(1);
  EXPECT_EQ(blue(), 120);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.isPrepared());
  advance(0.5);
  // Version was read on the third frame. One more upload, for the fourth, is all that may follow,
  // however long the game runs on.
  EXPECT_EQ(p.texture()->version, version + 1) << "only the last frame was added after the end";
  // Played again, it starts from the first frame, in the same texture.
  const PixelTexture* shown = p.texture().get();
  p.Play();
  // Whoever holds the texture, such as an image on screen, keeps seeing the video without fetching
  // it again.
  EXPECT_EQ(p.texture().get(), shown);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(blue(), 0);
  advance(0.15);
  EXPECT_EQ(blue(), 40);
}

TEST_F(VideoPlayerTest, ANewAddressDropsWhatWasPrepared) {
  VideoPlayer& p = player(write("a.mkv", tw_test::stripedVideo()));
  p.Prepare();
  ASSERT_TRUE(p.isPrepared());
  p.setUrl("file://" + write("b.mkv", tw_test::stripedVideo()).string());
  // Setting the address is enough to drop the old picture; the new file is not opened until
  // Prepare is called.
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.texture());
  p.Prepare();
  EXPECT_TRUE(p.isPrepared()) << "a file:// URL is a local file";
}

struct BadFileCase {
  const char* name;
  // Makes the file in the folder; returns the address to play.
  std::function<std::string(const std::filesystem::path& dir)> make;
  // A part of the expected error text, not the whole of it.
  const char* reason;
};

class BadFile : public VideoPlayerTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFile, IsReportedWithItsNameAndLeavesThePlayerUnprepared) {
  const BadFileCase& c = GetParam();
  std::string url = c.make(tmp.path());
  VideoPlayer& p = player(url);
  // Failure is not thrown: it shows in the player's state, in its error text and in the log, which
  // are compared below.
  p.Play();
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(p.texture());
  EXPECT_NE(p.error().find(c.reason), std::string::npos) << p.error();
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), p.error());
  // Stepping on after the failure makes the player update without a decoded video behind it.
  advance(0.2);  // and nothing breaks afterwards
  EXPECT_FALSE(p.isPlaying());
}

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
// statement, so the file is complete when this returns.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The shorter reasons contain just the file name, because a cut-off or empty file may fail at
// different points with different words.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFile,
    testing::Values(BadFileCase{"Missing", [](const std::filesystem::path& d) { return (d / "gone.mp4").string(); }, "gone.mp4: no such file"},
                    BadFileCase{"NotAVideo",
                                [](const std::filesystem::path& d) {
                                  writeBytes(d / "text.mp4", "<html>404 not found</html>\n");
                                  return (d / "text.mp4").string();
                                },
                                "text.mp4: not a readable video"},
                    BadFileCase{"CutOff",
                                [](const std::filesystem::path& d) {
                                  tw_test::writeTestVideo(d / "whole.mp4", tw_test::stripedVideo("mpeg4", "mp4"));
                                  std::string all = engine::readTextFile(d / "whole.mp4").valueOr("");
                                  // The first third keeps the start of a real video file, so this
                                  // case gets further than plain text would.
                                  writeBytes(d / "cut.mp4", all.substr(0, all.size() / 3));
                                  return (d / "cut.mp4").string();
                                },
                                "cut.mp4"},
                    BadFileCase{"Empty",
                                [](const std::filesystem::path& d) {
                                  writeBytes(d / "empty.mkv", "");
                                  return (d / "empty.mkv").string();
                                },
                                "empty.mkv"},
                    BadFileCase{"NoAddress", [](const std::filesystem::path&) { return std::string(); }, "no file to play"},
                    BadFileCase{"Remote", [](const std::filesystem::path&) { return std::string("https://example.invalid/a.mp4"); },
                                "is not a local file"}),
    [](const testing::TestParamInfo<BadFileCase>& i) { return std::string(i.param.name); });

TEST(VideoDecoderTest, RefusesAPlaylistThatPointsElsewhere) {
  // A downloaded "video" that is a playlist must not make the decoder read
  // other files or the network.
  tw_test::TempDir tmp{"video"};
  // The playlist's target is a real, playable video in the same folder, so the refusal cannot be
  // put down to a missing file.
  tw_test::writeTestVideo(tmp / "real.mkv", tw_test::stripedVideo());
  std::ofstream(tmp / "list.mp4") << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nreal.mkv\n#EXT-X-ENDLIST\n";
  auto d = VideoDecoder::open(tmp / "list.mp4");
  EXPECT_FALSE(d.ok());
}

}  // namespace
}  // namespace engine::test
