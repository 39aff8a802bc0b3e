/*
 * Owns a clip's decoded samples: setChunk frees the old chunk before keeping the new one, and the
 * destructor passes null.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, std::string path, double lengthSeconds)
    : name_(std::move(name)), path_(std::move(path)), length_(lengthSeconds) {}

AudioClip::~AudioClip() { setChunk(nullptr); }

void AudioClip::setChunk(Mix_Chunk* c) {
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = c;
}

}  // namespace engine
