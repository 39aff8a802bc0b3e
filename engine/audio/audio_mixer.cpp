/*
 * Turns decibel volumes into linear gains along a tree of groups and lets scripts drive them
 * through exposed names. The mixer owns its groups and they point back to it, so it hands them out
 * as pointers that keep the whole mixer alive. setFloat ends in setVolumeDb, so the same clamping
 * applies to both.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {

float decibelsToGain(float db) {
  if (db <= AudioMixerGroup::kMinDb) return 0.0f;
  // 20 dB is a factor of ten: 0 gives 1, -20 gives 0.1 and 20 gives 10.
  return std::pow(10.0f, db / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(&mixer), name_(std::move(name)), parent_(parent) {}

bool AudioMixerGroup::setVolumeDb(float db) {
  if (!std::isfinite(db)) {
    logWarning("mixer '{}': refused a non-finite volume for group '{}'", mixer_->name(), name_);
    return false;
  }
  volumeDb_ = std::clamp(db, kMinDb, kMaxDb);
  return true;
}

float AudioMixerGroup::gain() const {
  float g = decibelsToGain(volumeDb_);
  // Gains multiply up to the root: -20 dB under a parent at -20 dB gives 0.01. The walk stops once
  // the result is silent.
  for (const AudioMixerGroup* p = parent_; p && g > 0; p = p->parent_) g *= decibelsToGain(p->volumeDb_);
  return g;
}

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name) {
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::share(AudioMixerGroup* g) {
  if (!g) return nullptr;
  // Points at the group but counts a reference on the mixer. shared_from_this needs a mixer
  // already held by a shared pointer, which create ensures.
  return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g);
}

AudioMixerGroup* AudioMixer::find(std::string_view name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() { return share(groups_.front().get()); }

std::shared_ptr<AudioMixerGroup> AudioMixer::addGroup(std::string name, AudioMixerGroup* parent) {
  if (AudioMixerGroup* existing = find(name)) return share(existing);
  // A parent from another mixer could die before this one, so the master stands in for it.
  if (!parent || &parent->mixer() != this) parent = groups_.front().get();
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent));
  return share(groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view name) { return share(find(name)); }

bool AudioMixer::exposeParameter(std::string name, AudioMixerGroup& group) {
  if (&group.mixer() != this) {
    logWarning("mixer '{}': group '{}' belongs to another mixer", name_, group.name());
    return false;
  }
  auto it = parameters_.find(name);
  // Exposing the same group again under its own name is accepted.
  if (it != parameters_.end() && it->second != &group) {
    logWarning("mixer '{}': parameter \"{}\" is already exposed", name_, name);
    return false;
  }
  parameters_[std::move(name)] = &group;
  return true;
}

bool AudioMixer::setFloat(std::string_view name, float value) {
  auto it = parameters_.find(std::string(name));
  if (it == parameters_.end()) {
    if (unknownLogged_.emplace(name).second)
      logWarning("mixer '{}' has no exposed parameter \"{}\"", name_, name);
    return false;
  }
  return it->second->setVolumeDb(value);
}

bool AudioMixer::getFloat(std::string_view name, float& value) const {
  auto it = parameters_.find(std::string(name));
  if (it == parameters_.end()) return false;
  value = it->second->volumeDb();
  return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> out;
  for (auto& [k, v] : parameters_) out.push_back(k);
  // The map has no set order, so the names are sorted.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
