/*
 * Gives the probe components their per-context statics and enters the probe types in a registry
 * under the names by which tests read, write, animate and call them.
 */
#include "engine/reflect/probe_types.h"

#include "engine/reflect/type_registry.h"

namespace probe {

engine::ContextStatic<int> Probe::awakes{0};
engine::ContextStatic<engine::Handle<Keeper>> Keeper::instance{};
engine::ContextStatic<int> Keeper::created{0};

void registerProbeTypes(engine::TypeRegistry& r) {
  r.enumeration<Mood>("Mood").value("Calm", Mood::Calm).value("Angry", Mood::Angry).value("Sleepy", Mood::Sleepy);
  r.structure<Item>("Item").field("label", &Item::label).field("weight", &Item::weight).field("where", &Item::where);
  // The names here are the ones used in JSON, tracks and calls. "volume" goes through its getter
  // and setter, so a write of -5 ends as 0. "Twice" is a lambda that takes the probe first: an
  // argument of 10 adds 20 to count. The calls list and onDestroyed are not entered, so they can't
  // be reached by name.
  r.type<Probe>("Probe")
      .field("flag", &Probe::flag)
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("text", &Probe::text)
      .field("mood", &Probe::mood)
      .field("tint", &Probe::tint)
      .field("offset", &Probe::offset)
      .field("goal", &Probe::goal)
      .field("target", &Probe::target)
      .field("peer", &Probe::peer)
      .field("sprite", &Probe::sprite)
      .field("effect", &Probe::effect)
      .field("numbers", &Probe::numbers)
      .field("switches", &Probe::switches)
      .field("items", &Probe::items)
      .field("targets", &Probe::targets)
      .field("byMood", &Probe::byMood)
      .field("onFire", &Probe::onFire)
      .field("onScore", &Probe::onScore)
      .property("volume", &Probe::volume, &Probe::setVolume)
      .method("Ping", &Probe::Ping)
      .method("Say", &Probe::Say)
      .method("Add", &Probe::Add)
      .method("Scale", &Probe::Scale)
      .method("Point", &Probe::Point)
      .method("Twice", [](Probe& p, int n) { p.count += 2 * n; });
  r.type<Keeper>("Keeper");
  r.type<Ticker>("Ticker").field("frames", &Ticker::frames);
}

}  // namespace probe
