/*
 * Gives audio tests their disk fixtures: generated sound files and a directory to put them in. The
 * writer builds all samples in memory first, then emits the 44-byte header and the samples in one
 * pass, because the header states sizes that must be known up front. The directory object owns its
 * folder and deletes it with everything inside, so it has to outlive each use of the files.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

// Writes a 16-bit PCM WAV of the given length (a quiet tone), so that the
// tests carry no binary assets.
inline void writeWav(const std::filesystem::path& file, double seconds, int rate = 22050, int channels = 1) {
  std::filesystem::create_directories(file.parent_path());
  // The cast truncates, so adding 0.5 rounds to the nearest frame: 0.5 s at 22050 gives 11025.
  const auto frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
  const std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels) * 2;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  // The sign flips every 50 samples, a square wave of about 220 Hz in mono at 22050.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i / 50 % 2) ? 800 : -800);
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) return;
  auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // chunk's head, then the samples.
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  std::fwrite(samples.data(), 2, samples.size(), f);
  std::fclose(f);
}

// A fresh folder under the system's temp folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tw-audio-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    buf.push_back('\0');
    path_ = mkdtemp(buf.data()) ? std::filesystem::path(buf.data()) : std::filesystem::path();
  }
  ~TempDir() {
    // With an error code, remove_all reports a failed delete without throwing out of the
    // destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
