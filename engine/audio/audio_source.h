#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/object/component.h"

namespace engine {

class AudioSystem;

// Plays clips on its object: one main clip (play, stop, loop) and any number
// of overlapping one-shots. Play state follows the clip's length in frame
// time, with or without a sound device; with one, the sound is heard too.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the main clip (one-shots play on).
  void setClip(std::shared_ptr<AudioClip> c);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) { group_ = std::move(g); }

  // Starts the main clip from its beginning (again, when it plays).
  void play();
  // Plays c once over whatever plays; stop() ends it as well.
  void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
  void stop();
  // The main clip or a one-shot is playing.
  bool isPlaying() const;
  // Seconds into the main clip; 0 when it does not play.
  double time() const;
  // What the device is told: volume, mute and the output group's gain (the
  // system's default output when the source has none).
  float effectiveVolume(float volumeScale = 1.0f) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The app in the background: sound holds where it is, as on a phone.
  void OnApplicationPause(bool paused) override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    bool loop = false;
    float scale = 1;
    int channel = -1;
  };

  // Called by the system once a frame.
  void advance(double dt);
  void refreshOutput();
  // The device closes: voices play on unheard.
  void releaseChannels();
  void startVoice(Voice& v);
  void endVoice(Voice& v);
  bool usable(const char* what);

  AudioSystem* system_ = nullptr;
  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> group_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool warnedUnusable_ = false;
  bool mainPlaying_ = false;
  bool appPaused_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
