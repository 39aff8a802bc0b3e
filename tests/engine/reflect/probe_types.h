#pragma once

// Components with one field of every reflected kind, shared by the
// reflection and scene tests.

#include <map>
#include <string>
#include <vector>

#include "engine/context/context_static.h"
#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace probe {

enum class Mood { Calm = 0, Angry = 1, Sleepy = 5 };

struct Item {
  std::string label;
  int weight = 0;
  engine::Handle<engine::GameObject> where;
};

class Probe : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string text;
  Mood mood = Mood::Calm;
  engine::Color tint;
  engine::Vec2 offset;
  engine::Vec3 goal;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Probe> peer;
  engine::SpriteRef sprite;
  engine::TemplateRef effect;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<Item> items;
  std::vector<engine::Handle<engine::GameObject>> targets;
  std::map<Mood, int> byMood;
  engine::Event<> onFire;
  engine::Event<int> onScore;

  float volume() const { return volume_; }
  void setVolume(float v) { volume_ = v < 0 ? 0 : v; }

  // Methods called by name record what reached them.
  void Ping() { calls.push_back("Ping"); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Point(engine::GameObject* g) { calls.push_back("Point " + (g ? g->name() : std::string("null"))); }
  std::vector<std::string> calls;

  void Awake() override { ++awakes.get(); }
  void OnDestroy() override { onDestroyed.invoke(); }
  engine::Event<> onDestroyed;

  static engine::ContextStatic<int> awakes;

 private:
  float volume_ = 1;
};

// A scene singleton: its instance points into the scene, its counter is a
// plain level static.
class Keeper : public engine::Component {
 public:
  void Awake() override {
    instance = engine::Handle<Keeper>(this);
    ++created.get();
  }
  static engine::ContextStatic<engine::Handle<Keeper>> instance;
  static engine::ContextStatic<int> created;
};

// Counts frames, to show that a scene keeps running.
class Ticker : public engine::Component {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

void registerProbeTypes(engine::TypeRegistry& r);

}  // namespace probe
