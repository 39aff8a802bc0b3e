#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {

class GameObject;

// A rectangle in a transform's local space.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

// Position, rotation and scale of a scene object; for UI objects also the
// layout rectangle (anchors, pivot, anchored position, size delta). A UI
// object's local position follows from its anchored position and the
// parent's rectangle, so resizing a parent keeps the layout.
//
// Writes that carry a NaN or an infinity are refused with a log line and the
// old value is kept.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* child(int index) const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  Transform* find(std::string_view path) const;

  // Local space
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // World space
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  // The world scale along the local axes, ignoring skew.
  Vec3 lossyScale() const;

  // Local point to world and back. A zero scale on an axis maps that axis
  // of a world point to 0 instead of dividing by zero.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const;
  Vec3 inverseTransformDirection(Vec3 world) const;
  Vec3 right() const { return transformDirection({1, 0, 0}); }
  Vec3 up() const { return transformDirection({0, 1, 0}); }

  // Rotates by degrees about the z axis, of the world or the local frame.
  void rotateZ(float degrees, bool worldSpace = false);
  void translate(Vec3 delta, bool worldSpace = true);

  // UI rectangle. isRect() is false for plain scene objects; the setters
  // below turn a transform into a UI one.
  bool isRect() const { return isRect_; }
  void setIsRect(bool on);
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  // Offsets of the rectangle's corners from its anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void worldCorners(Vec3 out[4]) const;
  void setSizeWithCurrentAnchors(bool horizontal, float size);

  // Called by the hierarchy when reparenting keeps the world pose.
  void setWorldPose(Vec3 position, Quat rotation, Vec3 lossy);

 private:
  Rect parentRect() const;
  Vec2 anchorReference() const;
  bool refuse(const char* what, bool finite) const;

  GameObject* owner_;
  Vec3 localPosition_{};  // for UI objects only z is used
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};

  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
