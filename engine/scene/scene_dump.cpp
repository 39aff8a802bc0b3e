/*
 * Walks a live object tree depth first and writes it as JSON. dumpScene starts at the roots,
 * dumpObject handles one object and calls itself for the children, and dumpTransform covers the
 * placement, which has its own entry beside the component list. Field values come from the
 * registry's FieldInfo writers. Objects and components waiting for destruction are left out at
 * each level.
 */
#include "engine/scene/scene_dump.h"

#include "engine/object/scene.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_registry.h"

namespace engine {

namespace {
Json vec(Vec2 v) { return Json::array({v.x, v.y}); }
Json vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json dumpTransform(const Transform& t) {
  Json out = Json::object();
  // Only a rect transform has anchors, pivot and size; position, rotation and scale are written
  // for both kinds.
  if (t.isRect()) {
    out["anchorMin"] = vec(t.anchorMin());
    out["anchorMax"] = vec(t.anchorMax());
    out["pivot"] = vec(t.pivot());
    out["sizeDelta"] = vec(t.sizeDelta());
    out["anchoredPosition"] = vec(t.anchoredPosition());
  }
  out["position"] = vec(t.localPosition());
  out["rotation"] = vec(t.localEulerAngles());
  out["scale"] = vec(t.localScale());
  return out;
}
}  // namespace

Json dumpObject(const TypeRegistry& types, const GameObject& g) {
  Json out = Json::object();
  out["name"] = g.name();
  out["tag"] = g.tag();
  out["active"] = g.activeSelf();
  out["static"] = g.isStatic();
  out["transform"] = dumpTransform(g.transform());
  WriteContext w{types, nullptr};
  Json comps = Json::array();
  for (auto& c : g.components()) {
    if (c->destroyPending()) continue;
    Json e = Json::object();
    const TypeInfo* t = types.typeOf(*c);
    const Component& comp = *c;  // typeid of a plain reference: no call inside it
    e["type"] = t ? t->name : codec::cppName(typeid(comp));
    // Written only when false, so a missing key stands for an enabled component.
    if (!c->enabled()) e["enabled"] = false;
    // An unregistered type has no field list: its entry ends with the type name and the enabled
    // flag.
    if (t)
      for (const FieldInfo* f : t->allFields()) e[f->name] = f->write(TypeRegistry::instance(*c), w);
    comps.push_back(std::move(e));
  }
  if (!comps.empty()) out["components"] = std::move(comps);
  Json children = Json::array();
  for (auto& ch : g.children())
    if (!ch->destroyPending()) children.push_back(dumpObject(types, *ch));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

Json dumpScene(const TypeRegistry& types, const Scene& s) {
  Json objects = Json::array();
  for (auto& r : s.roots())
    if (!r->destroyPending()) objects.push_back(dumpObject(types, *r));
  return Json{{"objects", std::move(objects)}};
}

}  // namespace engine
