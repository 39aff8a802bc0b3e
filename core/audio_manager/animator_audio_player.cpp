/*
 * Forwards the clip of an animation event to ExtensionMethods::Play.
 */
#include "core/audio_manager/animator_audio_player.h"

#include "core/extension_methods/extension_methods.h"

void AnimatorAudioPlayer::PlayAudio(const std::shared_ptr<engine::AudioClip>& audioClip) {
  ExtensionMethods::Play(audioClip, false);
}
