/*
 * Computes poses and UI rectangles on demand. No world-space value is stored: queries climb the
 * parent chain through the owning game object, which also carries out the hierarchy calls. A UI
 * transform stores its x and y as an anchored position, and its local position is derived from
 * that and the parent's rectangle. World setters convert into the parent's space and finish in the
 * local setters.
 */
#include "engine/object/transform.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace engine {

namespace {
float safeInv(float v) { return v == 0 ? 0 : 1.0f / v; }
}  // namespace

// Returns true when the caller must give up. The UI setters ask before switching to UI mode, so a
// refused value does not convert a plain transform either.
bool Transform::refuse(const char* what, bool finite) const {
  if (finite) return false;
  logWarning("refused a non-finite {} on '{}'", what, owner_->name());
  return true;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::child(int index) const {
  GameObject* c = owner_->child(index);
  return c ? &c->transform() : nullptr;
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
  owner_->setParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

int Transform::siblingIndex() const { return owner_->siblingIndex(); }
void Transform::setSiblingIndex(int index) { owner_->setSiblingIndex(index); }
void Transform::setAsLastSibling() { owner_->setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { owner_->setSiblingIndex(0); }

Transform* Transform::find(std::string_view path) const {
  GameObject* g = owner_->find(path);
  return g ? &g->transform() : nullptr;
}

// Without a UI parent the rectangle is empty, so anchors fall on the parent's origin and the size
// comes from the size delta alone.
Rect Transform::parentRect() const {
  Transform* p = parent();
  if (!p || !p->isRect_) return {};
  return p->rect();
}

// The point in the parent's space that the anchored position is measured from: the pivot's share
// of the way between the anchors. With a parent spanning x -100 to 100, anchors 0 and 1 and pivot
// 0.25, it lies at -100 + 200 * 0.25 = -50.
Vec2 Transform::anchorReference() const {
  Rect pr = parentRect();
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return localPosition_;
  Vec2 p = anchorReference() + anchoredPosition_;
  return {p.x, p.y, localPosition_.z};
}

void Transform::setLocalPosition(Vec3 p) {
  if (refuse("local position", isFinite(p))) return;
  if (isRect_) {
    // Inverse of localPosition(), so reading back gives p under the present anchors.
    anchoredPosition_ = p.xy() - anchorReference();
    localPosition_.z = p.z;
  } else {
    localPosition_ = p;
  }
}

void Transform::setLocalRotation(Quat q) {
  if (refuse("rotation", isFinite(q))) return;
  // Normalized so that rotations composed repeatedly, as in rotateZ, do not drift away from unit
  // length.
  localRotation_ = q.normalized();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
  if (refuse("rotation", isFinite(degrees))) return;
  localRotation_ = Quat::euler(degrees);
}

void Transform::setLocalScale(Vec3 s) {
  if (refuse("scale", isFinite(s))) return;
  localScale_ = s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPosition() + localRotation_.rotate(Vec3::scale(local, localScale_));
  Transform* par = parent();
  return par ? par->transformPoint(p) : p;
}

// Undoes transformPoint from the outside in: first the ancestors, then this transform's
// translation, rotation and scale.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Transform* par = parent();
  Vec3 p = par ? par->inverseTransformPoint(world) : world;
  Vec3 r = localRotation_.inverse().rotate(p - localPosition());
  return {r.x * safeInv(localScale_.x), r.y * safeInv(localScale_.y), r.z * safeInv(localScale_.z)};
}

Vec3 Transform::transformDirection(Vec3 local) const { return rotation().rotate(local); }
Vec3 Transform::inverseTransformDirection(Vec3 world) const { return rotation().inverse().rotate(world); }

Vec3 Transform::position() const {
  Transform* par = parent();
  Vec3 lp = localPosition();
  return par ? par->transformPoint(lp) : lp;
}

void Transform::setPosition(Vec3 p) {
  if (refuse("position", isFinite(p))) return;
  Transform* par = parent();
  if (!par) {
    setLocalPosition(p);
    return;
  }
  Vec3 local = par->inverseTransformPoint(p);
  // An axis squashed to zero by a parent cannot be recovered; keep it.
  Vec3 ps = par->lossyScale();
  Vec3 old = localPosition();
  if (ps.x == 0) local.x = old.x;
  if (ps.y == 0) local.y = old.y;
  if (ps.z == 0) local.z = old.z;
  // Goes through the local setter so that a UI transform turns the result into an anchored
  // position.
  setLocalPosition(local);
}

Quat Transform::rotation() const {
  Transform* par = parent();
  return par ? par->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
  if (refuse("rotation", isFinite(q))) return;
  Transform* par = parent();
  // World rotation is parent * local, so the local part is the parent's inverse * q; the order
  // matters because quaternion products do not commute.
  setLocalRotation(par ? par->rotation().inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
  Transform* par = parent();
  return par ? Vec3::scale(par->lossyScale(), localScale_) : localScale_;
}

void Transform::rotateZ(float degrees, bool worldSpace) {
  if (refuse("rotation", isFinite(degrees))) return;
  Quat r = Quat::angleAxis(degrees, {0, 0, 1});
  // Multiplying on the left turns about the world axis, on the right about the object's own axis.
  if (worldSpace)
    setRotation(r * rotation());
  else
    setLocalRotation(localRotation_ * r);
}

// A local delta is scaled and rotated into world space first: {1, 0, 0} on an unrotated object of
// world scale 2 moves it 2 world units.
void Transform::translate(Vec3 delta, bool worldSpace) {
  if (worldSpace)
    setPosition(position() + delta);
  else
    setPosition(position() + transformDirection(Vec3::scale(delta, lossyScale())));
}

// Solves for local values against the current parent, so the new parent must already be in place.
// A lossy scale of 3 under a parent scale of 2 gives a local scale of 1.5; an axis the parent
// squashes to zero keeps its local scale. Each part is checked by its own setter, so a refused one
// does not hold back the others.
void Transform::setWorldPose(Vec3 p, Quat q, Vec3 lossy) {
  Transform* par = parent();
  Vec3 ps = par ? par->lossyScale() : Vec3{1, 1, 1};
  setRotation(q);
  Vec3 s{ps.x == 0 ? localScale_.x : lossy.x / ps.x, ps.y == 0 ? localScale_.y : lossy.y / ps.y,
         ps.z == 0 ? localScale_.z : lossy.z / ps.z};
  setLocalScale(s);
  setPosition(p);
}

// --- UI rectangle -----------------------------------------------------------

void Transform::setIsRect(bool on) {
  if (on == isRect_) return;
  // Read in the old mode and written back in the new one, so the switch does not move the object.
  Vec3 lp = localPosition();
  isRect_ = on;
  setLocalPosition(lp);
}

Vec2 Transform::anchoredPosition() const { return isRect_ ? anchoredPosition_ : localPosition_.xy(); }

void Transform::setAnchorMin(Vec2 v) {
  if (refuse("anchor", isFinite(v))) return;
  // Switches before the write because the conversion must use the old anchors. The anchored
  // position is then left as it is, so moving an anchor of a UI transform can move its rectangle.
  setIsRect(true);
  anchorMin_ = v;
}
void Transform::setAnchorMax(Vec2 v) {
  if (refuse("anchor", isFinite(v))) return;
  setIsRect(true);
  anchorMax_ = v;
}
void Transform::setPivot(Vec2 v) {
  if (refuse("pivot", isFinite(v))) return;
  setIsRect(true);
  pivot_ = v;
}
void Transform::setAnchoredPosition(Vec2 v) {
  if (refuse("anchored position", isFinite(v))) return;
  // Must precede the write: switching afterwards would recompute the anchored position and lose v.
  setIsRect(true);
  anchoredPosition_ = v;
}
void Transform::setSizeDelta(Vec2 v) {
  if (refuse("size", isFinite(v))) return;
  setIsRect(true);
  sizeDelta_ = v;
}

// With anchored x 10, width delta 100 and pivot 0.5, the minimum offset is -40 and the maximum 60.
Vec2 Transform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vec2 Transform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void Transform::setOffsetMin(Vec2 v) {
  if (refuse("offset", isFinite(v))) return;
  setIsRect(true);
  // Taken before the size changes, since it is derived from the size; this holds the opposite
  // corner still. From offsets -40 and 60, a new minimum of 0 gives size 60 and, with pivot 0.5,
  // anchored x 30, so the maximum is still 60.
  Vec2 omax = offsetMax();
  sizeDelta_ = omax - v;
  anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
}

void Transform::setOffsetMax(Vec2 v) {
  if (refuse("offset", isFinite(v))) return;
  setIsRect(true);
  Vec2 omin = offsetMin();
  sizeDelta_ = v - omin;
  anchoredPosition_ = {omin.x + sizeDelta_.x * pivot_.x, omin.y + sizeDelta_.y * pivot_.y};
}

// The size delta adds to the span between the anchors. Under a parent 200 wide, anchors 0 and 1
// with a delta of -20 give width 180, and pivot 0.5 puts x at -90.
Rect Transform::rect() const {
  if (!isRect_) return {};
  Rect pr = parentRect();
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void Transform::worldCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = transformPoint({r.x, r.y, 0});
  out[1] = transformPoint({r.x, r.y + r.height, 0});
  out[2] = transformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = transformPoint({r.x + r.width, r.y, 0});
}

// Solves rect()'s size formula for the delta: size 150 under a parent 200 wide with anchors 0 and
// 1 needs -50. The anchored position is untouched, so the rectangle grows or shrinks about its
// pivot.
void Transform::setSizeWithCurrentAnchors(bool horizontal, float size) {
  if (refuse("size", isFinite(size))) return;
  setIsRect(true);
  Rect pr = parentRect();
  if (horizontal)
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
}

}  // namespace engine
