/*
 * Fills a TypeRegistry with the engine's enums, structures and components under the names that
 * scene data uses. registerEngineTypes is the entry point and runs one function per area, each
 * handing the registry member pointers or small lambdas. Those accessors run later, when values
 * are read or written, so nothing here touches a live component during registration. Plain layouts
 * go in as structures, while variants and curves are value types with a reader and writer of their
 * own. The registry passed in is the only state the functions share, and registerUi runs before
 * registerText, which puts Graphic in the registry before Label names it as its base.
 */
#include "engine/reflect/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/video/video_types.h"

namespace engine {

namespace {

// The strings are the names data uses and the member pointers are the C++ side, so a C++ member
// can be renamed freely, while changing a string breaks data written with the old one.
void registerUi(TypeRegistry& r) {
  r.structure<Rect>("Rect")
      .field("x", &Rect::x)
      .field("y", &Rect::y)
      .field("width", &Rect::width)
      .field("height", &Rect::height);
  // Each enumerator has to be listed by hand: one added to the C++ enum has no name in the
  // registry until a value line is added here.
  r.enumeration<ImageType>("ImageType")
      .value("Simple", ImageType::Simple)
      .value("Sliced", ImageType::Sliced)
      .value("Tiled", ImageType::Tiled)
      .value("Filled", ImageType::Filled);
  r.enumeration<FillMethod>("FillMethod")
      .value("Horizontal", FillMethod::Horizontal)
      .value("Vertical", FillMethod::Vertical)
      .value("Radial90", FillMethod::Radial90)
      .value("Radial180", FillMethod::Radial180)
      .value("Radial360", FillMethod::Radial360);
  r.enumeration<RenderMode>("RenderMode")
      .value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
      .value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
      .value("WorldSpace", RenderMode::WorldSpace);
  r.enumeration<SliderDirection>("SliderDirection")
      .value("LeftToRight", SliderDirection::LeftToRight)
      .value("RightToLeft", SliderDirection::RightToLeft)
      .value("BottomToTop", SliderDirection::BottomToTop)
      .value("TopToBottom", SliderDirection::TopToBottom);
  r.enumeration<MovementType>("MovementType")
      .value("Unrestricted", MovementType::Unrestricted)
      .value("Elastic", MovementType::Elastic)
      .value("Clamped", MovementType::Clamped);

  // Registered ahead of Image and RawImage, which name it as their base and so list only what they
  // add themselves.
  r.type<Graphic>("Graphic")
      .property("color", &Graphic::color, &Graphic::setColor)
      .property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget)
      .method("SetAlpha", &Graphic::setAlpha);
  // The data name and the C++ name differ for one entry: "imageType" is bound to Image::type and
  // Image::setType.
  r.type<Image>("Image")
      .base<Graphic>()
      .property("sprite", &Image::sprite, &Image::setSprite)
      .property("imageType", &Image::type, &Image::setType)
      .property("fillMethod", &Image::fillMethod, &Image::setFillMethod)
      .property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
      .property("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin)
      .property("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise)
      .property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect)
      .method("SetNativeSize", &Image::setNativeSize);
  r.type<RawImage>("RawImage")
      .base<Graphic>()
      .property("texture", &RawImage::texture, &RawImage::setTexture)
      .property("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
  r.type<Camera>("Camera").property("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize);
  // worldCamera goes in with reference instead of property because it links to another object in
  // the scene and is not a value held by the canvas itself.
  r.type<Canvas>("Canvas")
      .property("renderMode", &Canvas::renderMode, &Canvas::setRenderMode)
      .reference("worldCamera", &Canvas::worldCamera, &Canvas::setWorldCamera)
      .property("planeDistance", &Canvas::planeDistance, &Canvas::setPlaneDistance)
      .property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder)
      .property("scaleWithScreenSize", &Canvas::scaleWithScreenSize, &Canvas::setScaleWithScreenSize)
      .property("referenceResolution", &Canvas::referenceResolution, &Canvas::setReferenceResolution)
      .property("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::setMatchWidthOrHeight);
  r.type<Button>("Button")
      .property("interactable", &Button::interactable, &Button::setInteractable)
      .field("onClick", &Button::onClick);
  // The "value" property writes through setValueWithoutNotify, whereas the callable method
  // "SetValue" goes to setValue. Keep the two apart: binding the property to setValue would send a
  // value loaded from data down the same route as a change made at run time.
  r.type<Slider>("Slider")
      .property("minValue", &Slider::minValue, &Slider::setMinValue)
      .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
      .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
      .property("direction", &Slider::direction, &Slider::setDirection)
      .reference("fillRect", &Slider::fillRect, &Slider::setFillRect)
      .reference("handleRect", &Slider::handleRect, &Slider::setHandleRect)
      .property("value", &Slider::value, &Slider::setValueWithoutNotify)
      .property("interactable", &Slider::interactable, &Slider::setInteractable)
      .field("onValueChanged", &Slider::onValueChanged)
      .method("SetValue", &Slider::setValue);
  r.type<ScrollRect>("ScrollRect")
      .reference("content", &ScrollRect::content, &ScrollRect::setContent)
      .reference("viewport", &ScrollRect::viewport, &ScrollRect::setViewport)
      .property("horizontal", &ScrollRect::horizontal, &ScrollRect::setHorizontal)
      .property("vertical", &ScrollRect::vertical, &ScrollRect::setVertical)
      .property("movementType", &ScrollRect::movementType, &ScrollRect::setMovementType)
      .property("elasticity", &ScrollRect::elasticity, &ScrollRect::setElasticity)
      .property("inertia", &ScrollRect::inertia, &ScrollRect::setInertia)
      .property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::setDecelerationRate)
      .field("onValueChanged", &ScrollRect::onValueChanged)
      .method("StopMovement", &ScrollRect::stopMovement);
  // Makes an accessor for one entry of an EventTrigger; trigger(EventTriggerType::Drop), for
  // example, gives a function returning e.entry(Drop).
  auto trigger = [](EventTriggerType t) {
    // t is captured by value because the accessor outlives this call, and a reference to the
    // parameter would dangle. The return type is spelled out because a deduced one would drop the
    // reference and return a copy of the Event, so listeners added to it would never reach the
    // component.
    return [t](EventTrigger& e) -> Event<PointerEventData*>& { return e.entry(t); };
  };
  // The events appear in data as separate named fields, although the component hands them out
  // through a single entry(type) call. A further EventTriggerType needs its own line here to be
  // reachable from data.
  r.type<EventTrigger>("EventTrigger")
      .field("pointerEnter", trigger(EventTriggerType::PointerEnter))
      .field("pointerExit", trigger(EventTriggerType::PointerExit))
      .field("pointerDown", trigger(EventTriggerType::PointerDown))
      .field("pointerUp", trigger(EventTriggerType::PointerUp))
      .field("pointerClick", trigger(EventTriggerType::PointerClick))
      .field("beginDrag", trigger(EventTriggerType::BeginDrag))
      .field("drag", trigger(EventTriggerType::Drag))
      .field("endDrag", trigger(EventTriggerType::EndDrag))
      .field("drop", trigger(EventTriggerType::Drop));
}

// Label takes color, raycastTarget and SetAlpha from the Graphic registration, so only the text
// settings are listed.
void registerText(TypeRegistry& r) {
  r.enumeration<HorizontalTextAlign>("HorizontalTextAlign")
      .value("Left", HorizontalTextAlign::Left)
      .value("Center", HorizontalTextAlign::Center)
      .value("Right", HorizontalTextAlign::Right);
  r.enumeration<VerticalTextAlign>("VerticalTextAlign")
      .value("Top", VerticalTextAlign::Top)
      .value("Middle", VerticalTextAlign::Middle)
      .value("Bottom", VerticalTextAlign::Bottom);
  r.type<Label>("Label")
      .base<Graphic>()
      .property("text", &Label::text, &Label::setText)
      .property("font", &Label::font, &Label::setFont)
      .property("fontSize", &Label::fontSize, &Label::setFontSize)
      .property("bold", &Label::bold, &Label::setBold)
      .property("wordWrap", &Label::wordWrap, &Label::setWordWrap)
      .property("richText", &Label::richText, &Label::setRichText)
      .property("horizontalAlignment", &Label::horizontalAlignment, &Label::setHorizontalAlignment)
      .property("verticalAlignment", &Label::verticalAlignment, &Label::setVerticalAlignment)
      .property("spriteAsset", &Label::spriteAsset, &Label::setSpriteAsset);
}

void registerAudio(TypeRegistry& r) {
  // A clip by asset name, loaded through the context's audio system.
  auto clipOf = [](const AudioSource& s) { return AudioClipRef{s.clip() ? s.clip()->name() : std::string()}; };
  // The inverse of clipOf: no clip is written as an empty name, and an empty name sets nullptr
  // without asking the audio system. Any other name is looked up in the audio system of the
  // source's own context, so the source must already belong to one.
  auto setClip = [](AudioSource& s, const AudioClipRef& c) {
    s.setClip(c.empty() ? nullptr : AudioSystem::of(s.context()).clip(c.name));
  };
  // The clip property has the type AudioClipRef, taken from the two lambdas, so data holds an
  // asset name and not the clip object that AudioSource works with.
  r.type<AudioSource>("AudioSource")
      .property("clip", clipOf, setClip)
      .property("loop", &AudioSource::loop, &AudioSource::setLoop)
      .property("volume", &AudioSource::volume, &AudioSource::setVolume)
      .property("mute", &AudioSource::mute, &AudioSource::setMute)
      .property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop);
}

// An animator state as scene data writes it: the clip inline.
struct AnimatorStateData {
  std::string name;
  // A list read from data is first resized to default elements, so a state starts at normal speed
  // 1 and not at 0.
  float speed = 1;
  // Held by value, unlike the animator's own state, which points to its clip; the states and
  // setStates lambdas below convert between the two.
  AnimationClip clip;
};

// The JSON shape alone decides which alternative is stored: [1, 2] becomes a Vec2, [1, 2, 3] a
// Vec3 and [1, 0, 0, 1] a Color. A colour therefore needs all four numbers, since three would be
// taken as a Vec3. Null, objects and arrays of other lengths fail.
void readAnimValue(AnimValue& v, const Json& j, ReadContext& c) {
  if (j.is_boolean()) {
    v = j.get<bool>();
  } else if (j.is_number()) {
    // Whole numbers land here too, so 2 is stored as the float 2.0; no integer alternative is ever
    // produced.
    v = j.get<float>();
  } else if (j.is_string()) {
    v = j.get<std::string>();
  } else if (j.is_array() && j.size() == 2) {
    Vec2 x;
    // Uses the same reader as an ordinary Vec2 field, so the elements get the same checks; only
    // the length has been tested so far.
    codec::read(x, j, c);
    v = x;
  } else if (j.is_array() && j.size() == 3) {
    Vec3 x;
    codec::read(x, j, c);
    v = x;
  } else if (j.is_array() && j.size() == 4) {
    Color x;
    codec::read(x, j, c);
    v = x;
  } else {
    c.fail("a key is a number, a bool, a string, [x, y], [x, y, z] or a colour [r, g, b, a]");
  }
}

// Writes the alternative held by its own kind and adds no tag saying which one it was, so
// readAnimValue has to recover it from the shape. An alternative added to AnimValue needs a JSON
// shape that no other one uses, and a branch in the reader.
Json writeAnimValue(const AnimValue& v, const WriteContext& c) {
  return std::visit([&](const auto& x) { return codec::write(x, c); }, v);
}

// Event arguments in data: none, a string, or a number (given as its text;
// the method's parameter decides).
void readEventArg(AnimationEventArg& v, const Json& j, ReadContext& c) {
  // A number is kept as its JSON text, so 3 is stored as the string "3" and can no longer be told
  // from a quoted "3". Null stores monostate explicitly, which replaces whatever v held before.
  // Booleans, arrays and objects fail.
  if (j.is_null())
    v = std::monostate{};
  else if (j.is_string())
    v = j.get<std::string>();
  else if (j.is_number())
    v = j.dump();
  else
    c.fail("an event argument is null, a string or a number");
}

// Numbers were turned into text on reading, so an argument given as 3 is written back as "3". A
// GameObject is written as its path, and what matches neither case becomes null.
Json writeEventArg(const AnimationEventArg& v, const WriteContext& c) {
  if (auto* s = std::get_if<std::string>(&v)) return Json(*s);
  if (auto* h = std::get_if<Handle<Object>>(&v)) {
    // dynamic_cast gives null both for an empty handle and for a target that is not a GameObject,
    // such as a component; both fall through to the null below.
    if (auto* g = dynamic_cast<GameObject*>(h->get())) return Json(c.pathOf(*g));
  }
  return Json(nullptr);
}

void registerAnimation(TypeRegistry& r) {
  // AnimValue and AnimationEventArg have no fields to list, so they are registered with
  // whole-value functions. The codec sees them as structures by type and finds these functions in
  // their TypeInfo.
  r.value<AnimValue>("AnimValue", readAnimValue, writeAnimValue);
  r.value<AnimationEventArg>("AnimationEventArg", readEventArg, writeEventArg);
  r.enumeration<AnimInterpolation>("AnimInterpolation")
      .value("Linear", AnimInterpolation::Linear)
      .value("Constant", AnimInterpolation::Constant);
  r.structure<AnimationKey>("AnimationKey").field("time", &AnimationKey::time).field("value", &AnimationKey::value);
  // The pieces are registered from the inside out: keys, then tracks and events, then the clip,
  // and last the state that holds a clip.
  r.structure<AnimationTrack>("AnimationTrack")
      .field("path", &AnimationTrack::path)
      .field("component", &AnimationTrack::component)
      .field("property", &AnimationTrack::property)
      .field("interpolation", &AnimationTrack::interpolation)
      .field("keys", &AnimationTrack::keys);
  r.structure<AnimationEvent>("AnimationEvent")
      .field("time", &AnimationEvent::time)
      .field("function", &AnimationEvent::function)
      .field("argument", &AnimationEvent::argument);
  r.structure<AnimationClip>("AnimationClip")
      .field("name", &AnimationClip::name)
      .field("length", &AnimationClip::length)
      .field("loop", &AnimationClip::loop)
      .field("tracks", &AnimationClip::tracks)
      .field("events", &AnimationClip::events);
  // The data name is "AnimatorState", but the type behind it is the local AnimatorStateData and
  // not the animator's own AnimatorState.
  r.structure<AnimatorStateData>("AnimatorState")
      .field("name", &AnimatorStateData::name)
      .field("speed", &AnimatorStateData::speed)
      .field("clip", &AnimatorStateData::clip);
  // States are added to what the animator has (a state of the same name is
  // refused by the animator).
  auto states = [](const Animator& a) {
    // Builds a fresh list on each call, copying every clip, so changing the result does not change
    // the animator. A state without a clip is given as one with a default AnimationClip, which
    // avoids dereferencing null.
    std::vector<AnimatorStateData> out;
    for (auto& s : a.states()) out.push_back({s.name, s.speed, s.clip ? *s.clip : AnimationClip{}});
    return out;
  };
  // Existing states are kept and not updated: with "Idle" present, the list Idle, Run adds only
  // Run. hasState is asked again for each entry, so a name repeated within the list is added once,
  // with the first entry's clip and speed. Each added state gets a clip of its own from
  // AnimationClip::make. Note the member order: AnimatorState takes name, clip, speed, while
  // AnimatorStateData has name, speed, clip.
  auto setStates = [](Animator& a, const std::vector<AnimatorStateData>& list) {
    for (auto& d : list)
      if (!a.hasState(d.name)) a.addState(AnimatorState{d.name, AnimationClip::make(d.clip), d.speed});
  };
  r.type<Animator>("Animator")
      .property("states", states, setStates)
      .property("defaultState", &Animator::defaultState, &Animator::setDefaultState)
      .property("speed", &Animator::speed, &Animator::setSpeed)
      .method("Play", &Animator::play);
}

// The emitter's settings are registered as data members without setters, so a value from data is
// stored directly and no emitter code runs in response. A setting that must react to a change
// would need property with a setter. Stop is wrapped in a lambda that fixes the call to stop()
// with no arguments.
void registerParticles(TypeRegistry& r) {
  r.structure<FloatRange>("FloatRange").field("min", &FloatRange::min).field("max", &FloatRange::max);
  r.structure<ParticleBurst>("ParticleBurst").field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
  using P = ParticleEmitter;
  r.type<P>("ParticleEmitter")
      .field("duration", &P::duration)
      .field("looping", &P::looping)
      .field("playOnAwake", &P::playOnAwake)
      .field("rateOverTime", &P::rateOverTime)
      .field("bursts", &P::bursts)
      .field("maxParticles", &P::maxParticles)
      .field("startLifetime", &P::startLifetime)
      .field("startSpeed", &P::startSpeed)
      .field("startSize", &P::startSize)
      .field("startColor", &P::startColor)
      .field("direction", &P::direction)
      .field("spread", &P::spread)
      .field("gravity", &P::gravity)
      .field("sizeStart", &P::sizeStart)
      .field("sizeEnd", &P::sizeEnd)
      .field("colorStart", &P::colorStart)
      .field("colorEnd", &P::colorEnd)
      .field("worldSpace", &P::worldSpace)
      .method("Play", &P::play)
      .method("Stop", [](P& p) { p.stop(); })
      .method("Clear", &P::clear)
      .method("Emit", &P::emit);
}

void registerPhysics(TypeRegistry& r) {
  r.enumeration<BodyType2D>("BodyType2D")
      .value("Dynamic", BodyType2D::Dynamic)
      .value("Kinematic", BodyType2D::Kinematic)
      .value("Static", BodyType2D::Static);
  // Holds what the box, circle and polygon colliders share; each of those names it as base and
  // adds only its shape.
  r.type<Collider2D>("Collider2D")
      .property("isTrigger", &Collider2D::isTrigger, &Collider2D::setTrigger)
      .property("offset", &Collider2D::offset, &Collider2D::setOffset)
      .property("density", &Collider2D::density, &Collider2D::setDensity)
      .property("friction", &Collider2D::friction, &Collider2D::setFriction)
      .property("bounciness", &Collider2D::bounciness, &Collider2D::setBounciness);
  // A size given in data ends fitting the rectangle unless fitRect follows.
  r.type<BoxCollider2D>("BoxCollider2D")
      .base<Collider2D>()
      .property("size", &BoxCollider2D::size, &BoxCollider2D::setSize)
      .property("fitRect", &BoxCollider2D::fitsRect, &BoxCollider2D::setFitRect);
  r.type<CircleCollider2D>("CircleCollider2D")
      .base<Collider2D>()
      .property("radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
  // The outline is one property, so setPoints receives the whole list at once and not point by
  // point.
  r.type<PolygonCollider2D>("PolygonCollider2D")
      .base<Collider2D>()
      .property("points", &PolygonCollider2D::points, &PolygonCollider2D::setPoints);
  r.type<Rigidbody2D>("Rigidbody2D")
      .property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::setBodyType)
      .property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::setSimulated)
      .property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale)
      .property("drag", &Rigidbody2D::drag, &Rigidbody2D::setDrag)
      .property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::setAngularDrag)
      .property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::setFreezeRotation)
      .method("WakeUp", &Rigidbody2D::wakeUp)
      .method("Sleep", &Rigidbody2D::sleep);
}

void registerTween(TypeRegistry& r) {
  using namespace tween;
  // The builder is kept in a variable so that the loop can add names to the same enumeration.
  auto ease = r.enumeration<Ease>("Ease");
  // Names come from easeName, so they are not repeated here. The loop is inclusive and relies on
  // the enumerators running from 0 to InOutBounce without gaps; an easing numbered after
  // InOutBounce is not registered unless this bound moves with it.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    ease.value(std::string(easeName(static_cast<Ease>(i))), static_cast<Ease>(i));
  r.enumeration<TweenKind>("TweenKind")
      .value("Move", TweenKind::Move)
      .value("LocalMove", TweenKind::LocalMove)
      .value("AnchorPos", TweenKind::AnchorPos)
      .value("AnchorPosX", TweenKind::AnchorPosX)
      .value("AnchorPosY", TweenKind::AnchorPosY)
      .value("Rotate", TweenKind::Rotate)
      .value("LocalRotate", TweenKind::LocalRotate)
      .value("Scale", TweenKind::Scale)
      .value("Size", TweenKind::Size)
      .value("Color", TweenKind::Color)
      .value("Fade", TweenKind::Fade);
  r.enumeration<LoopType>("LoopType")
      .value("Restart", LoopType::Restart)
      .value("Yoyo", LoopType::Yoyo)
      .value("Incremental", LoopType::Incremental);
  r.enumeration<RotateMode>("RotateMode")
      .value("Fast", RotateMode::Fast)
      .value("FastBeyond360", RotateMode::FastBeyond360)
      .value("WorldAxisAdd", RotateMode::WorldAxisAdd)
      .value("LocalAxisAdd", RotateMode::LocalAxisAdd);
  // Also the element type of a curve's key list, so these field names are the ones used inside
  // every AnimationCurve in data.
  r.structure<Keyframe>("Keyframe")
      .field("time", &Keyframe::time)
      .field("value", &Keyframe::value)
      .field("inTangent", &Keyframe::inTangent)
      .field("outTangent", &Keyframe::outTangent);
  // A curve is its list of keys.
  r.value<AnimationCurve>(
      "AnimationCurve",
      [](AnimationCurve& c, const Json& j, ReadContext& rc) {
        // The keys are read into a local list as an ordinary array of Keyframe, and the curve is
        // then built from it in one go. Reading thus replaces the curve's earlier keys instead of
        // adding to them, and an empty array gives a curve made from no keys.
        std::vector<Keyframe> keys;
        codec::read(keys, j, rc);
        c = AnimationCurve(std::move(keys));
      },
      [](const AnimationCurve& c, const WriteContext& wc) { return codec::write(c.keys(), wc); });
  using T = TweenComponent;
  // Settings are plain members here as well, written without a setter. Kill is wrapped in a lambda
  // for the same purpose as the emitter's Stop: data can call it by name with no argument, while
  // the other three methods are bound directly.
  r.type<T>("TweenComponent")
      .field("id", &T::id)
      .field("target", &T::target)
      .field("kind", &T::kind)
      .field("endValue", &T::endValue)
      .field("endNumber", &T::endNumber)
      .field("endColor", &T::endColor)
      .field("duration", &T::duration)
      .field("delay", &T::delay)
      .field("ease", &T::ease)
      .field("overshoot", &T::overshoot)
      .field("useCurve", &T::useCurve)
      .field("curve", &T::curve)
      .field("loops", &T::loops)
      .field("loopType", &T::loopType)
      .field("rotateMode", &T::rotateMode)
      .field("relative", &T::relative)
      .field("isFrom", &T::isFrom)
      .field("speedBased", &T::speedBased)
      .field("playOnStart", &T::playOnStart)
      .method("Play", &T::play)
      .method("Pause", &T::pause)
      .method("Restart", &T::restart)
      .method("Kill", [](T& t) { t.kill(); });
}

}  // namespace

// Each call adds the full set of types to the registry it is given, and nothing is remembered
// between calls, so separate registries can each be filled. A new area needs its own line here,
// placed after the one that registers any base type it names.
void registerEngineTypes(TypeRegistry& r) {
  registerPhysics(r);
  registerTween(r);
  registerUi(r);
  registerText(r);
  registerAudio(r);
  registerAnimation(r);
  registerParticles(r);
  // Defined with the video module and not in the anonymous namespace above, so video components
  // are added there and not in this function.
  registerVideoTypes(r);
}

}  // namespace engine
