#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer: sources routed to it are scaled by its volume and by its
// parents' volumes.
class AudioMixerGroup {
 public:
  static constexpr float kMinDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& name() const { return name_; }
  AudioMixer& mixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

  float volumeDb() const { return volumeDb_; }
  // Clamped to [-80, 20] dB; a non-finite value is refused with a log line
  // (and false).
  bool setVolumeDb(float db);
  // Linear gain of this group and its parents; -80 dB counts as silence.
  float gain() const;

 private:
  AudioMixer* mixer_;
  std::string name_;
  AudioMixerGroup* parent_;
  float volumeDb_ = 0;
};

// dB to linear gain; at or below -80 dB the result is 0.
float decibelsToGain(float db);

// An audio mixer asset: a tree of groups under "Master" and named parameters
// exposed to scripts, each driving one group's volume in decibels.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static std::shared_ptr<AudioMixer> create(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }

  // The group stays valid as long as the returned pointer (it keeps the
  // mixer alive).
  std::shared_ptr<AudioMixerGroup> master();
  // A new group under parent (the master when null). A name already in use
  // gives the existing group.
  std::shared_ptr<AudioMixerGroup> addGroup(std::string name, AudioMixerGroup* parent = nullptr);
  std::shared_ptr<AudioMixerGroup> findGroup(std::string_view name);

  // Exposes group's volume under name; false when the name is taken by
  // another group.
  bool exposeParameter(std::string name, AudioMixerGroup& group);
  // False (and one log line per name) for a parameter that is not exposed.
  bool setFloat(std::string_view name, float value);
  bool getFloat(std::string_view name, float& value) const;
  std::vector<std::string> exposedParameters() const;

 private:
  explicit AudioMixer(std::string name);
  AudioMixerGroup* find(std::string_view name) const;
  std::shared_ptr<AudioMixerGroup> share(AudioMixerGroup* g);

  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::unordered_map<std::string, AudioMixerGroup*> parameters_;
  mutable std::set<std::string, std::less<>> unknownLogged_;
};

}  // namespace engine
