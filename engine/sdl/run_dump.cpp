/*
 * Turns a context's scenes into indented JSON. A recursive walk makes one node per object, holding
 * its placement, components and children, and hands down the canvas it met so that descendants can
 * give screen rectangles too. Facts about the run and the service events are put beside that tree,
 * and the finished text goes to an atomic file write.
 */
#include "engine/sdl/run_dump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeindex>
#include <typeinfo>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {

using json = nlohmann::json;

// A registered name wins. Otherwise the run-time type is demangled and a leading "engine::" cut,
// so engine::Label gives Label; if demangling fails, the mangled name stands. The demangler
// allocates with malloc, hence std::free as the deleter.
std::string typeName(const Component& c, const TypeRegistry* types) {
  if (types)
    if (const TypeInfo* t = types->find(std::type_index(typeid(c)))) return t->name;
  const char* mangled = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string n = status == 0 && d ? d.get() : mangled;
  if (n.rfind("engine::", 0) == 0) n.erase(0, 8);
  return n;
}

// Axis-aligned bounds of the corners, whatever their order: a unit square turned 45 degrees gives
// a width and height of about 1.41.
json box(const Vec2 (&p)[4]) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {{"x", x0}, {"y", y0}, {"width", x1 - x0}, {"height", y1 - y0}};
}

json color(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

json node(GameObject& g, Canvas* canvas, const TypeRegistry* types) {
  // The outermost active canvas serves its whole subtree, since a nested one is looked for only
  // while none is set. A disabled canvas is passed over, so a deeper one can still be picked.
  if (!canvas)
    if (Canvas* c = g.getComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas = c;
  json o;
  o["name"] = g.name();
  o["tag"] = g.tag();
  o["active"] = g.activeSelf();
  o["activeInHierarchy"] = g.activeInHierarchy();
  const Transform& t = g.transform();
  if (t.isRect()) {
    Vec3 w[4];
    t.worldCorners(w);
    Vec2 world[4], screen[4];
    for (int i = 0; i < 4; ++i) world[i] = w[i].xy();
    o["rect"] = box(world);
    if (canvas) {
      for (int i = 0; i < 4; ++i) screen[i] = rect_utility::worldToScreenPoint(canvas->eventCamera(), w[i]);
      o["screenRect"] = box(screen);
    }
  } else {
    Vec3 p = t.position();
    o["position"] = json::array({p.x, p.y, p.z});
  }
  json comps = json::array();
  for (auto& c : g.components()) {
    json cj{{"type", typeName(*c, types)}, {"enabled", c->enabled()}};
    if (auto* gr = dynamic_cast<Graphic*>(c.get())) cj["color"] = color(gr->color());
    if (auto* im = dynamic_cast<Image*>(c.get())) {
      cj["sprite"] = im->sprite();
      cj["fillAmount"] = im->fillAmount();
    }
    if (auto* l = dynamic_cast<Label*>(c.get())) {
      cj["text"] = l->text();
      // The first label also gives its text to the object; later labels keep theirs in their
      // component entry only.
      if (!o.contains("text")) o["text"] = l->text();
    }
    comps.push_back(std::move(cj));
  }
  o["components"] = std::move(comps);
  json kids = json::array();
  for (auto& ch : g.children()) kids.push_back(node(*ch, canvas, types));
  o["children"] = std::move(kids);
  return o;
}

}  // namespace

std::string dumpScenes(Context& ctx, const DumpExtras& extras) {
  json doc;
  doc["scene"] = ctx.activeScene().name();
  doc["frames"] = ctx.time().frameCount;
  doc["time"] = ctx.time().time;
  doc["systemLanguage"] = std::string(toString(deviceInfo().language));
  if (!extras.language.empty()) doc["language"] = extras.language;
  json scenes = json::array();
  for (auto& s : ctx.scenes()) {
    json sj{{"name", s->name()}, {"persistent", s->isPersistent()}};
    json roots = json::array();
    // Each root starts without a canvas, so none carries over from a neighbouring tree.
    for (auto& r : s->roots()) roots.push_back(node(*r, nullptr, extras.types));
    sj["objects"] = std::move(roots);
    scenes.push_back(std::move(sj));
  }
  doc["scenes"] = std::move(scenes);
  json events = json::array();
  for (const std::string& line : extras.serviceEvents) {
    // With exceptions off, a malformed line comes back as a discarded value instead of throwing
    // and ending the dump.
    json e = json::parse(line, nullptr, false);
    // A line cut short (a crash mid-write) is kept as text rather than lost.
    events.push_back(e.is_discarded() ? json{{"unreadable", line}} : e);
  }
  doc["analytics"] = std::move(events);
  return doc.dump(2);
}

Status writeSceneDump(Context& ctx, const std::filesystem::path& file, const DumpExtras& extras) {
  return writeFileAtomic(file, dumpScenes(ctx, extras) + "\n");
}

}  // namespace engine
