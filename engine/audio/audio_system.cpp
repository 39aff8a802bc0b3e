/*
 * Opens the sound device, caches clips and mixers by name and drives the sources. With no speakers
 * it uses SDL's dummy driver, so that clips can still be decoded and measured. clip finds a file
 * through fileOf and the manifest, and load decodes and stores it. beginFrame moves the voices on
 * and endFrame sends their volumes. Chunks and channels belong to the open device, so closeMixer
 * gives them up before closing it.
 */
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/json.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kInitialMixChannels = 16;

// Asset names are relative paths below the root: no absolute paths, no "..".
bool plainAssetPath(std::string_view name) {
  std::filesystem::path p{std::string(name)};
  // On Windows a name such as C:hit is not absolute yet carries a drive, hence the root name
  // check.
  if (name.empty() || p.is_absolute() || p.has_root_name()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

// The manifest names files of the theme folder only: no folders, no "..".
bool bareFileName(std::string_view name) {
  // A zero character would cut the name short once it is passed on as a C string.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

double secondsOfPcm(std::uint32_t bytes, int frequency, int channels, SDL_AudioFormat format) {
  // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100
  // Hz last one second.
  int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
  if (frequency <= 0 || frameBytes <= 0) return 0;
  return static_cast<double>(bytes) / (static_cast<double>(frequency) * frameBytes);
}

// The mixer does not free the file handle when it cannot read a file, so
// the handle is closed here.
Mix_Chunk* decode(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  return chunk;
}

}  // namespace

AudioSystem& AudioSystem::of(Context& ctx) {
  if (auto* s = ctx.system<AudioSystem>()) return *s;
  return ctx.addSystem<AudioSystem>();
}

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  // A source may outlive the system. With its pointer cleared it no longer calls back here, and
  // closeMixer halts the channels itself.
  for (auto& h : sources_)
    if (AudioSource* s = h.get()) s->system_ = nullptr;
  closeMixer();
}

// --- Device -------------------------------------------------------------------

bool AudioSystem::openMixer(const char* driver) {
  // Override priority beats a driver named in the environment. The hint is reset after the
  // attempt, so a later open does not inherit this driver.
  if (driver)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!ok) {
    logWarning("audio: no '{}' audio driver: {}", driver ? driver : "default", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
    logWarning("audio: the '{}' device did not open: {}", driver ? driver : "default", Mix_GetError());
    // SDL counts subsystem starts, so the successful one above needs its matching quit here;
    // otherwise closeMixer does it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  sdlAudioInit_ = true;
  Mix_AllocateChannels(kInitialMixChannels);
  // channels_ has one flag per SDL_mixer channel and must change size together with
  // Mix_AllocateChannels.
  channels_.assign(kInitialMixChannels, false);
  return true;
}

void AudioSystem::closeMixer() {
  if (!sdlAudioInit_) return;
  // Order matters: sources drop their channels while the flags still exist, playback halts, and
  // the chunks are freed before the audio closes.
  for (auto& h : sources_)
    if (AudioSource* s = h.get()) s->releaseChannels();
  Mix_HaltChannel(-1);
  for (auto& [name, c] : clips_) c->setChunk(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlAudioInit_ = false;
  channels_.clear();
  output_ = AudioOutput::None;
}

void AudioSystem::openSilent() {
  // Marks the attempt even if it fails, so that load does not try the dummy driver again for each
  // clip.
  triedSilent_ = true;
  if (output_ != AudioOutput::None) return;
  if (openMixer("dummy")) {
    output_ = AudioOutput::Silent;
  } else {
    logWarning("audio: no decoder device; only WAV clip lengths can be read");
  }
}

bool AudioSystem::openOutput(const char* driver) {
  if (output_ == AudioOutput::Speakers) return true;
  // Closes a silent device opened earlier for decoding, which also drops the chunks made for it.
  closeMixer();
  triedSilent_ = true;
  bool heard = openMixer(driver);
  if (heard) {
    output_ = AudioOutput::Speakers;
    logInfo("audio: playing through '{}'", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  } else if (openMixer("dummy")) {
    output_ = AudioOutput::Silent;
  }
  // The cached clips lost their samples in closeMixer and are decoded again for the device now
  // open. Clip objects stay the same, so sources keep their pointers.
  reloadChunks();
  return heard;
}

void AudioSystem::reloadChunks() {
  if (output_ == AudioOutput::None) return;
  for (auto& [name, c] : clips_) {
    Mix_Chunk* chunk = decode(c->path());
    if (!chunk) logWarning("audio clip '{}' could not be decoded again: {}", name, Mix_GetError());
    c->setChunk(chunk);
  }
}

int AudioSystem::acquireChannel() {
  if (!sdlAudioInit_) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (!channels_[i]) {
      channels_[i] = true;
      return static_cast<int>(i);
    }
  // All channels are taken, so their number doubles: with 16 busy there are 32 afterwards and the
  // caller gets channel 16.
  int old = static_cast<int>(channels_.size());
  Mix_AllocateChannels(old * 2);
  channels_.resize(static_cast<std::size_t>(old) * 2, false);
  channels_[static_cast<std::size_t>(old)] = true;
  return old;
}

void AudioSystem::releaseChannel(int ch) {
  // Also covers a release after closeMixer has emptied the flags.
  if (ch < 0 || static_cast<std::size_t>(ch) >= channels_.size()) return;
  Mix_HaltChannel(ch);
  channels_[static_cast<std::size_t>(ch)] = false;
}

// --- Assets ---------------------------------------------------------------------

void AudioSystem::setAssetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  // The manifest lies below the root, so it is read again on next use.
  manifest_.reset();
}

void AudioSystem::setSoundTheme(std::filesystem::path folder) { theme_ = std::move(folder); }

const std::map<std::string, std::string, std::less<>>& AudioSystem::manifest() {
  if (manifest_) return *manifest_;
  // Filled in before the file is read: a missing or broken manifest leaves an empty map and is not
  // read or logged again until the root changes.
  manifest_.emplace();
  std::filesystem::path file = root_ / kManifestFile;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return *manifest_;
  auto doc = loadJsonFile(file);
  if (!doc) {
    logError("sound manifest: {}", doc.error());
    return *manifest_;
  }
  if (!doc->is_object()) {
    logError("sound manifest {} is {}, not an object of clip names", file.string(), jsonTypeName(*doc));
    return *manifest_;
  }
  for (auto& [clipName, sound] : doc->items()) {
    // A bad entry is skipped by itself; the other names still load.
    if (!sound.is_string() || !bareFileName(sound.get_ref<const std::string&>())) {
      logError("sound manifest: clip '{}' maps to {}, not to a file name of the sound theme", clipName, sound.dump());
      continue;
    }
    manifest_->emplace(clipName, sound.get<std::string>());
  }
  return *manifest_;
}

std::optional<std::filesystem::path> AudioSystem::fileOf(std::string_view name) {
  if (!plainAssetPath(name)) return std::nullopt;
  std::filesystem::path base = root_ / std::string(name);
  std::vector<std::filesystem::path> candidates;
  if (base.has_extension()) candidates.push_back(base);
  // Extensions are appended, not swapped: hit.v2 is tried as it stands, then as hit.v2.wav and so
  // on. A name without an extension is never tried bare.
  for (const char* ext : {".wav", ".ogg", ".mp3", ".flac"}) candidates.push_back(base.string() + ext);
  const auto& sounds = manifest();
  // Comes last, so a file below the asset root wins over the theme's sound.
  if (auto it = sounds.find(name); it != sounds.end()) candidates.push_back(theme_ / it->second);
  for (auto& file : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::shared_ptr<AudioClip> AudioSystem::clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  // Failed names are remembered, so repeated requests neither search the disk nor log again.
  if (missing_.count(name)) return nullptr;
  if (!plainAssetPath(name)) {
    missing_.emplace(name);
    logWarning("audio clip '{}' is not a path inside the assets", name);
    return nullptr;
  }
  auto file = fileOf(name);
  if (!file) {
    missing_.emplace(name);
    const auto& sounds = manifest();
    if (auto it = sounds.find(name); it != sounds.end())
      logWarning("audio clip '{}' not found under '{}', nor its sound '{}' in '{}'", name, root_.string(), it->second,
                 theme_.string());
    else
      logWarning("audio clip '{}' not found under '{}' nor in its {}", name, root_.string(), kManifestFile);
    return nullptr;
  }
  auto c = load(*file, std::string(name));
  if (!c) missing_.emplace(name);
  return c;
}

std::shared_ptr<AudioClip> AudioSystem::loadClipFile(const std::filesystem::path& file, std::string name) {
  if (name.empty()) name = file.stem().string();
  // The path must match too: the same name from another file is loaded anew and takes over the
  // cache entry, while holders of the earlier clip keep theirs.
  if (auto it = clips_.find(name); it != clips_.end() && it->second->path() == file.string()) return it->second;
  return load(file, std::move(name));
}

std::shared_ptr<AudioClip> AudioSystem::load(const std::filesystem::path& file, std::string name) {
  // Decoding needs an open device, so the first load opens the silent one if nothing else is open.
  if (output_ == AudioOutput::None && !triedSilent_) openSilent();
  std::string path = file.string();
  std::shared_ptr<AudioClip> c;
  if (output_ != AudioOutput::None) {
    Mix_Chunk* chunk = decode(path);
    if (!chunk) {
      logWarning("audio clip '{}' could not be read from '{}': {}", name, path, Mix_GetError());
      return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The chunk was converted to the device's format while loading, so its byte count has to be
    // measured with the device's figures, not the file's.
    Mix_QuerySpec(&frequency, &format, &channels);
    c = std::make_shared<AudioClip>(name, path, secondsOfPcm(chunk->alen, frequency, channels, format));
    c->setChunk(chunk);
  } else {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
      logWarning("audio clip '{}' could not be read from '{}': {}", name, path, SDL_GetError());
      return nullptr;
    }
    // Only the length is needed here; the clip keeps a null chunk and plays unheard.
    SDL_FreeWAV(buffer);
    c = std::make_shared<AudioClip>(name, path, secondsOfPcm(length, spec.freq, spec.channels, spec.format));
  }
  clips_[name] = c;
  return c;
}

std::shared_ptr<AudioMixer> AudioSystem::mixer(std::string_view name) {
  auto it = mixers_.find(name);
  // A mixer is created on first request, so callers that use the same name share its groups and
  // volumes.
  if (it == mixers_.end()) it = mixers_.emplace(std::string(name), AudioMixer::create(std::string(name))).first;
  return it->second;
}

// --- Sources -----------------------------------------------------------------

void AudioSystem::add(AudioSource& s) { sources_.emplace_back(s); }

void AudioSystem::remove(AudioSource& s) {
  // Sweeps out handles whose source is already gone as well.
  std::erase_if(sources_, [&](const Handle<AudioSource>& h) { return h.get() == &s || !h; });
}

void AudioSystem::beginFrame() {
  for (auto& h : sources_)
    if (AudioSource* s = h.get()) s->advance(s->context().time().unscaledDeltaTime);
}

void AudioSystem::endFrame() {
  std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
  // The sources' setters only store values; changes to volume, mute or mixer groups reach playing
  // channels here. Without speakers no voice has a channel to update.
  if (output_ != AudioOutput::Speakers) return;
  for (auto& h : sources_)
    if (AudioSource* s = h.get()) s->refreshOutput();
}

}  // namespace engine
