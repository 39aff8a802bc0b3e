#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// A sound asset: its name, the file it came from and its length. The samples
// are held in the open audio device's format; without a device the clip
// still knows its length, so play state behaves the same headless.
class AudioClip {
 public:
  AudioClip(std::string name, std::string path, double lengthSeconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  double length() const { return length_; }

  // Samples ready for the device, or null while no device is open.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  friend class AudioSystem;
  void setChunk(Mix_Chunk* c);

  std::string name_;
  std::string path_;
  double length_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
