// The shipped sound manifest gives every clip that the shipped scenes and
// templates name a sound of the installed theme.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/game_modules.h"
#include "core/audio_manager/audio_manager.h"
#include "core/bootstrap/bootstrap.h"
#include "core/game_manager/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "support/game_harness.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Clip name to the files that use it.
using Uses = std::map<std::string, std::set<std::string>>;

// o[key], or null (which iterates as empty) when it has none.
const Json& member(const Json& o, const char* key) {
  // Static, so that a reference to it stays valid after the return. Otherwise the result points
  // into o, which must outlive it.
  static const Json kNone;
  if (!o.is_object()) return kNone;
  auto it = o.find(key);
  return it == o.end() ? kNone : *it;
}

// Gives an empty string for a missing key and for a value of another type, so callers can compare
// without checking first.
std::string text(const Json& o, const char* key) {
  const Json& v = member(o, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Collects the clip names of scene data by the registered field types, so
// that any component's clip field, array or structure of clips counts.
class ClipCollector {
 public:
  // Keeps only a reference, so the registry must outlive the collector.
  explicit ClipCollector(const engine::TypeRegistry& types) : types_(types) {}

  void file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    file_ = path.filename().string();
    // The last two arguments turn exceptions on and allow comments: a broken file throws and fails
    // the test instead of being skipped.
    Json doc = Json::parse(text.str(), nullptr, true, true);
    // A file may hold one object under "root", a list under "objects", or both; a missing key is
    // passed over.
    if (doc.contains("root")) object(doc["root"]);
    for (const Json& o : member(doc, "objects")) object(o);
  }

  const Uses& uses() const { return uses_; }

 private:
  // An object or a template instance.
  void object(const Json& o) {
    // Components come in two shapes: a list whose entries name their type, or an object keyed by
    // type. Added components, overrides and children are then walked the same way, so clips are
    // found at any depth.
    const Json& components = member(o, "components");
    if (components.is_object()) {
      // An override edits components by type.
      for (const auto& [type, fields] : components.items()) component(type, fields);
    } else {
      for (const Json& c : components) component(text(c, "type"), c);
    }
    for (const Json& c : member(o, "addComponents")) component(text(c, "type"), c);
    for (const Json& ov : member(o, "overrides")) object(ov);
    for (const Json& child : member(o, "children")) object(child);
  }

  void component(const std::string& typeName, const Json& fields) {
    const engine::TypeInfo* type = types_.find(typeName);
    // ASSERT leaves only this function: the test fails, but the other components and files are
    // still read.
    ASSERT_NE(type, nullptr) << file_ << ": unknown type " << typeName;
    for (const auto& [key, value] : fields.items()) {
      // Keys without a registered field, such as "type" itself, are skipped.
      if (const engine::FieldInfo* f = fieldOf(*type, key)) this->value(f->typeName, value);
    }
    // Animation events and wired listeners that name a clip.
    for (const Json& state : member(fields, "states"))
      for (const Json& e : member(member(state, "clip"), "events"))
        if (text(e, "function") == "PlayAudio" && e.contains("argument")) value("clip ref", e["argument"]);
    // Listeners are recognised by their shape, whatever field holds them: an entry of an array
    // with a component, a method and an arg.
    for (const auto& [key, value] : fields.items()) {
      if (!value.is_array()) continue;
      for (const Json& l : value)
        if (l.is_object() && takesClip(text(l, "component"), text(l, "method")) && l.contains("arg"))
          this->value("clip ref", l["arg"]);
    }
  }

  // The calls whose argument is a clip name. Another method that takes a clip must be added here,
  // or clips named only by its listeners go uncounted.
  static bool takesClip(const std::string& component, const std::string& method) {
    return (component == "AnimatorAudioPlayer" && method == "PlayAudio") ||
           (component == "AudioSourcePooled" && method == "Play");
  }

  static const engine::FieldInfo* fieldOf(const engine::TypeInfo& type, const std::string& name) {
    for (const engine::FieldInfo* f : type.allFields())
      if (f->name == name) return f;
    return nullptr;
  }

  // Unwraps the type name one layer at a time. For "array of clip ref" and ["a", "b"] it strips
  // "array of " and calls itself twice with "clip ref", which notes a and b as used by file_.
  // Structures go field by field. A value whose shape does not fit its type, or a type without
  // clips, adds nothing.
  void value(const std::string& typeName, const Json& v) {
    static const std::string kArray = "array of ", kMap = "map of ";
    if (typeName == "clip ref") {
      if (v.is_string() && !v.get<std::string>().empty()) uses_[v.get<std::string>()].insert(file_);
    } else if (typeName.rfind(kArray, 0) == 0 && v.is_array()) {
      for (const Json& e : v) value(typeName.substr(kArray.size()), e);
    } else if (typeName.rfind(kMap, 0) == 0 && v.is_object()) {
      for (const auto& [k, e] : v.items()) value(typeName.substr(kMap.size()), e);
    } else if (const engine::TypeInfo* s = types_.find(typeName);
               s && s->kind == engine::TypeInfo::Kind::Structure && v.is_object()) {
      for (const auto& [k, e] : v.items())
        if (const engine::FieldInfo* f = fieldOf(*s, k)) value(f->typeName, e);
    }
  }

  const engine::TypeRegistry& types_;
  // The file being read, set by file(); value() notes it with each clip, so that a failure can
  // name a file.
  std::string file_;
  Uses uses_;
};

Uses shippedClipUses() {
  // Declared before the collector, which refers to it until the uses are returned.
  auto types = gameTypes(gameModules());
  ClipCollector collect(*types);
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::directory_iterator(harness::gameAssetsDir() / folder))
      if (entry.path().extension() == ".json") collect.file(entry.path());
  return collect.uses();
}

TEST(SoundManifest, EveryClipOfTheShippedScenesAndTemplatesHasASound) {
  // A collector that found nothing would let the loop below pass without a check, so a few names
  // that must turn up are asked for first.
  Uses uses = shippedClipUses();
  // The collector reads scenes, templates and both kinds of clip field.
  for (const char* known : {"ui_snap", "effect_correct", "effect_wrong", "level288_boiling", "level297_horn"})
    EXPECT_TRUE(uses.count(known)) << known;

  engine::Context ctx;
  auto& audio = engine::AudioSystem::of(ctx);
  // Must come before fileOf(), so that names are looked up in the shipped manifest.
  audio.setAssetRoot(harness::gameAssetsDir());
  for (const auto& [name, files] : uses) {
    auto file = audio.fileOf(name);
    EXPECT_TRUE(file) << "clip '" << name << "' of " << *files.begin() << " has no sound in "
                      << engine::AudioSystem::kManifestFile;
  }
}

TEST(SoundManifest, EverySoundItNamesIsInTheTheme) {
  std::ifstream in(harness::gameAssetsDir() / engine::AudioSystem::kManifestFile);
  // Read directly and not through the audio system, so entries that no scene uses are checked as
  // well.
  Json manifest = Json::parse(in);
  ASSERT_TRUE(manifest.is_object());
  for (const auto& [name, sound] : manifest.items()) {
    ASSERT_TRUE(sound.is_string()) << name;
    // The manifest's values are paths relative to the theme's folder.
    EXPECT_TRUE(fs::is_regular_file(fs::path(engine::AudioSystem::kDefaultSoundTheme) / sound.get<std::string>()))
        << name << " -> " << sound;
  }
}

TEST(SoundManifest, TheShippedManagersAndEffectsPlayDecodedSoundsOfTheTheme) {
  // Starts before the game does, so that messages from loading the scene are counted at the end
  // too.
  engine::LogCapture log;
  harness::Game game({.assetLayers = {}});
  game.loadScene("StartScreen");
  AudioManager* am = AudioManager::instance();
  ASSERT_TRUE(am);
  const std::string theme = engine::AudioSystem::kDefaultSoundTheme;
  for (const auto& [sound, clip] : am->sounds) {
    SCOPED_TRACE(static_cast<int>(sound));
    ASSERT_TRUE(clip);
    // rfind from position 0 is a test for a prefix: the path must begin with the theme's folder.
    EXPECT_EQ(clip->path().rfind(theme + "/", 0), 0u) << clip->path();
    EXPECT_GT(clip->length(), 0.05);
    EXPECT_NE(clip->chunk(), nullptr) << "decoded by the mixer";
  }
  // Nothing is heard in the test, yet clips are decoded and sources report that they play.
  EXPECT_EQ(engine::AudioSystem::of(game.ctx()).output(), engine::AudioOutput::Silent);

  am->PlaySound(SoundType::buttonClick);
  for (const engine::TemplateRef& effect : {game.gameManager().correctPrefab, game.gameManager().wrongPrefab}) {
    SCOPED_TRACE(effect.name);
    auto* source = game.scenes().instantiate(effect).getComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Nothing calls Play on the effect's source; it has to start by itself within its first frame.
    game.frames(1);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(source->clip());
    EXPECT_NE(source->clip()->chunk(), nullptr);
  }
  EXPECT_EQ(log.count("has no clip"), 0);
  EXPECT_EQ(log.count("audio clip"), 0) << "no clip is missing";
}

}  // namespace
