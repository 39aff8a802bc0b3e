#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/context/system.h"
#include "engine/object/object.h"

namespace engine {

class AudioSource;
class Context;

// Where sound goes.
enum class AudioOutput {
  None,     // no device at all: WAV lengths are read from the files
  Silent,   // the mixer runs on SDL's dummy driver: real lengths, no sound
  Speakers  // a real device: sources are heard
};

// Clips by asset name, mixers, and the play state of every audio source.
// Headless it decodes on SDL's dummy driver so that clip lengths are real;
// the window front end calls openOutput() to be heard.
//
// Until real sounds ship, a clip the assets lack comes from the installed
// sound theme: the manifest in the asset root maps clip names to bare file
// names of the theme's folder, as placeholder pictures come from the emoji
// font.
class AudioSystem : public System {
 public:
  static constexpr const char* kManifestFile = "sounds.json";
  static constexpr const char* kDefaultSoundTheme = "/usr/share/sounds/freedesktop/stereo";

  // The context's audio system, added on first use.
  static AudioSystem& of(Context& ctx);

  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Folder that clip names and the manifest are looked up in (default "assets").
  void setAssetRoot(std::filesystem::path root);
  const std::filesystem::path& assetRoot() const { return root_; }
  // Folder the manifest's file names are resolved in.
  void setSoundTheme(std::filesystem::path folder);
  const std::filesystem::path& soundTheme() const { return theme_; }

  // The file behind a clip name: the name, or the name plus .wav, .ogg,
  // .mp3 or .flac under the asset root; else the theme's file that the
  // manifest maps it to. Nullopt when neither exists.
  std::optional<std::filesystem::path> fileOf(std::string_view name);
  // The clip named name, from fileOf. Loaded once; a missing or unreadable
  // clip is logged once with its name and gives null.
  std::shared_ptr<AudioClip> clip(std::string_view name);
  // A clip read from a file outside the asset root; null (logged) on failure.
  std::shared_ptr<AudioClip> loadClipFile(const std::filesystem::path& file, std::string name = {});

  // The mixer asset named name, made empty on first use.
  std::shared_ptr<AudioMixer> mixer(std::string_view name);
  // Where sources without an output group of their own play (a scene's
  // sources), so that the sound switch reaches them too.
  void setDefaultOutput(std::shared_ptr<AudioMixerGroup> g) { defaultOutput_ = std::move(g); }
  const std::shared_ptr<AudioMixerGroup>& defaultOutput() const { return defaultOutput_; }

  // Sound through the default device (or the named SDL audio driver).
  // Falls back to silent output (and returns false) when no device opens.
  // Clips already loaded are decoded again for the device.
  bool openOutput(const char* driver = nullptr);
  AudioOutput output() const { return output_; }

  void beginFrame() override;
  void endFrame() override;

 private:
  friend class AudioSource;
  void add(AudioSource& s);
  void remove(AudioSource& s);
  void openSilent();
  bool openMixer(const char* driver);
  void closeMixer();
  void reloadChunks();
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name);
  const std::map<std::string, std::string, std::less<>>& manifest();
  int acquireChannel();
  void releaseChannel(int ch);

  std::filesystem::path root_ = "assets";
  std::filesystem::path theme_ = kDefaultSoundTheme;
  // Clip name to theme file name; read on first need.
  std::optional<std::map<std::string, std::string, std::less<>>> manifest_;
  AudioOutput output_ = AudioOutput::None;
  bool triedSilent_ = false;
  bool sdlAudioInit_ = false;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::set<std::string, std::less<>> missing_;
  std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
  std::shared_ptr<AudioMixerGroup> defaultOutput_;
  std::vector<Handle<AudioSource>> sources_;
  std::vector<bool> channels_;
};

}  // namespace engine
