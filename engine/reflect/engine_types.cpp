#include "engine/reflect/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/particles/particle_emitter.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

void registerUi(TypeRegistry& r) {
  r.structure<Rect>("Rect")
      .field("x", &Rect::x)
      .field("y", &Rect::y)
      .field("width", &Rect::width)
      .field("height", &Rect::height);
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

  r.type<Graphic>("Graphic")
      .property("color", &Graphic::color, &Graphic::setColor)
      .property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget)
      .method("SetAlpha", &Graphic::setAlpha);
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
  auto trigger = [](EventTriggerType t) {
    return [t](EventTrigger& e) -> Event<PointerEventData*>& { return e.entry(t); };
  };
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
  auto setClip = [](AudioSource& s, const AudioClipRef& c) {
    s.setClip(c.empty() ? nullptr : AudioSystem::of(s.context()).clip(c.name));
  };
  r.type<AudioSource>("AudioSource")
      .property("clip", clipOf, setClip)
      .property("loop", &AudioSource::loop, &AudioSource::setLoop)
      .property("volume", &AudioSource::volume, &AudioSource::setVolume)
      .property("mute", &AudioSource::mute, &AudioSource::setMute)
      .property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop);
}

void registerAnimation(TypeRegistry& r) {
  // States and clips are built by the animation module, not read here.
  r.type<Animator>("Animator")
      .property("defaultState", &Animator::defaultState, &Animator::setDefaultState)
      .property("speed", &Animator::speed, &Animator::setSpeed)
      .method("Play", &Animator::play);
}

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

}  // namespace

void registerEngineTypes(TypeRegistry& r) {
  registerUi(r);
  registerText(r);
  registerAudio(r);
  registerAnimation(r);
  registerParticles(r);
}

}  // namespace engine
