/*
 * Builds tween ids and compares them. The object and transform forms end in one constructor, so a
 * transform and its game object give equal ids, and a null pointer leaves the id empty.
 */
#include "engine/tween/tween_id.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine::tween {

TweenId::TweenId(const Object* o) {
  if (o) {
    kind_ = Kind::Object;
    object_ = o->instanceId();
    life_ = o->life();
  }
}
TweenId::TweenId(const Object& o) : TweenId(&o) {}
TweenId::TweenId(const Transform* t) : TweenId(t ? &t->gameObject() : nullptr) {}
TweenId::TweenId(const Transform& t) : TweenId(&t.gameObject()) {}
TweenId::TweenId(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
TweenId::TweenId(std::string_view s) : kind_(Kind::String), string_(s) {}
// A std::string must not be built from a null pointer, hence the substitute.
TweenId::TweenId(const char* s) : kind_(s ? Kind::String : Kind::None), string_(s ? s : "") {}

std::uint64_t TweenId::keyOf(const Transform* t) { return t ? t->gameObject().instanceId() : 0; }

// Only the field that belongs to the kind is compared. Lists must agree in order too: keys 1, 2 do
// not equal 2, 1.
bool TweenId::operator==(const TweenId& o) const {
  if (kind_ != o.kind_) return false;
  switch (kind_) {
    case Kind::None: return true;
    case Kind::Object: return object_ == o.object_;
    case Kind::Objects: return objects_ == o.objects_;
    case Kind::String: return string_ == o.string_;
  }
  return false;
}

}  // namespace engine::tween
