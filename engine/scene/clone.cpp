/*
 * Copies a live object tree in two passes. The first creates the objects and components and
 * records each original with its copy; the second copies the registered fields, using that
 * finished map to redirect references. The new root stays held until both passes and the optional
 * placement are done, and a failure in either pass destroys it before the exception goes on.
 */
#include "engine/scene/clone.h"

#include "engine/context/context.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_error.h"

namespace engine {

void copyTransform(const Transform& from, Transform& to) {
  if (from.isRect()) {
    to.setIsRect(true);
    to.setAnchorMin(from.anchorMin());
    to.setAnchorMax(from.anchorMax());
    to.setPivot(from.pivot());
    to.setSizeDelta(from.sizeDelta());
    to.setAnchoredPosition(from.anchoredPosition());
    // x and y are read back from the target, where the anchored position has just been set; only z
    // comes from the source.
    Vec3 lp = to.localPosition();
    to.setLocalPosition({lp.x, lp.y, from.localPosition().z});
  } else {
    to.setLocalPosition(from.localPosition());
  }
  to.setLocalRotation(from.localRotation());
  to.setLocalScale(from.localScale());
}

namespace {

struct Pair {
  const TypeInfo* type;
  const Component* from;
  Component* to;
};

// Walks up from g and puts each parent's name in front, giving "Top/Body/Arm" for error messages.
std::string pathIn(const GameObject& top, const GameObject& g) {
  std::string p = g.name();
  const GameObject* o = &g;
  while (o != &top && o->parent()) {
    o = o->parent();
    p = o->name() + "/" + p;
  }
  return p;
}

// Objects and components already waiting for destruction are skipped, so they get no entry in the
// map. Fields are left for later; pairs remembers what to copy.
void copyTree(Context& ctx, const TypeRegistry& types, const GameObject& top, const GameObject& from, GameObject& to,
              CloneResult& out, std::vector<Pair>& pairs) {
  out.map[&from] = &to;
  to.setTag(from.tag());
  to.setStatic(from.isStatic());
  if (!from.activeSelf()) to.setActive(false);
  copyTransform(from.transform(), to.transform());
  for (auto& c : from.components()) {
    if (c->destroyPending()) continue;
    const TypeInfo* t = types.typeOf(*c);
    const Component& comp = *c;  // typeid of a plain reference: no call inside it
    if (!t || !t->create)
      throw SceneError("", pathIn(top, from), codec::cppName(typeid(comp)),
                       "cannot clone: the component type is not registered");
    Component& copy = to.addComponent(t->create());
    if (!c->enabled()) copy.setEnabled(false);
    out.map[c.get()] = &copy;
    pairs.push_back({t, c.get(), &copy});
  }
  for (auto& ch : from.children()) {
    if (ch->destroyPending()) continue;
    GameObject& cc = ctx.createObject(ch->name(), &to);
    copyTree(ctx, types, top, *ch, cc, out, pairs);
  }
}

}  // namespace

CloneResult cloneObject(Context& ctx, const TypeRegistry& types, GameObject& original, GameObject* parent,
                        Scene* scene, std::optional<Vec3> worldPosition) {
  CloneResult out;
  std::vector<Pair> pairs;
  GameObject& root = ctx.createHeldObject(original.name(), parent, scene);
  try {
    copyTree(ctx, types, original, original, root, out, pairs);
    CloneContext cc{types, out.map};
    // Runs after the whole tree exists, since a field on the root may refer to a component on the
    // last child.
    for (auto& p : pairs)
      for (const FieldInfo* f : p.type->allFields())
        f->copy(TypeRegistry::instance(*p.to), TypeRegistry::instance(*p.from), cc);
  } catch (...) {
    ctx.destroyImmediate(root);
    throw;
  }
  // Replaces the position and rotation copied from the original; the copied scale stays.
  if (worldPosition) {
    root.transform().setPosition(*worldPosition);
    root.transform().setRotation(Quat::identity());
  }
  out.root = &root;
  // Comes last so that Awake and OnEnable find the fields and the pose in their final state.
  ctx.release(root);
  return out;
}

}  // namespace engine
