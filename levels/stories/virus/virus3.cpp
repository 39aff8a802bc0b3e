/*
 * Leads the player through a wash by unlocking one step at a time. Start hooks up the triggers and
 * the tap; two hands at the centre make the tap usable, the tap makes the soap draggable, and the
 * soap at the centre starts Soaped, which plays the rest out on timers and wins. The order rests
 * on these switches, with the tap and the soap's drag starting off, and washing_ keeps the last
 * stage from running twice.
 */
#include "levels/stories/virus/virus3.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
constexpr const char* kCentre = "centerTrig";
}

void Virus3::Start() {
  if (TriggerEmitter* s = SceneRefs::Need(soap, *this, "soap")) {
    // Taken before any drag, so Soaped can put the piece back here.
    soapStartPos = s->transform().anchoredPosition();
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, kCentre)) Soaped();
        },
        this);
  }
  const std::pair<engine::Handle<TriggerEmitter>*, bool> hands[] = {{&hand1, true}, {&hand2, false}};
  for (const auto& entry : hands) {
    const bool first = entry.second;  // a plain copy: clang cannot capture a structured binding
    TriggerEmitter* h = SceneRefs::Need(*entry.first, *this, first ? "hand1" : "hand2");
    if (!h) continue;
    // The flag copied into both listeners tells Hand which of the two touch fields to write.
    h->OnTriggerEnter2d.addListener(
        [this, first](engine::Collider2D& c) {
          if (StoryNames::Is(c, kCentre)) Hand(first, true);
        },
        this);
    h->OnTriggerExit2d.addListener(
        [this, first](engine::Collider2D& c) {
          if (StoryNames::Is(c, kCentre)) Hand(first, false);
        },
        this);
  }
  if (ButtonExtended* tap = SceneRefs::Need(musluk, *this, "musluk"))
    tap->onPress().addListener([this] { TapPressed(); }, this);
}

void Virus3::Hand(bool first, bool touching) {
  (first ? isHand1Tocuhing : isHand2Tocuhing) = touching;
  // Leaving clears a flag, so touching one after the other is not enough: both hands must be at
  // the centre together. With one flag true and the other false nothing happens; the other hand's
  // entry then joins them.
  if (!touching || !isHand1Tocuhing || !isHand2Tocuhing) return;
  for (auto* h : {hand1.get(), hand2.get()})
    if (h) h->gameObject().setActive(false);
  if (engine::GameObject* both = SceneRefs::Need(handsTogether, *this, "handsTogether")) both->setActive(true);
  if (ButtonExtended* tap = musluk.get()) tap->interactable = true;
  AudioManager::PlaySnap();
}

void Virus3::TapPressed() {
  StorySound::Play(*this, muslukOpenAudio);
  // The running sound comes from this object's own audio source, 0.3 seconds after the tap is
  // pressed.
  ExtensionMethods::WaitAndDo(this, kWaterAfter, [this] {
    if (auto* running = getComponent<engine::AudioSource>()) running->play();
  });
  for (auto& w : water)
    if (engine::GameObject* g = w.get()) g->setActive(true);
  // The soap that has washed the hands stays put, so the hands are washed once.
  if (!washing_) SetSoapDrag(true);
}

void Virus3::SetSoapDrag(bool on) {
  TriggerEmitter* s = soap.get();
  auto* drag = s ? s->gameObject().getComponent<DraggableItem>() : nullptr;
  if (!drag) return;
  if (on)
    drag->Enable();
  else
    drag->Disable();
}

void Virus3::Soaped() {
  TriggerEmitter* s = soap.get();
  engine::GameObject* both = SceneRefs::Need(handsTogether, *this, "handsTogether");
  engine::GameObject* lathered = SceneRefs::Need(handsTogether2, *this, "handsTogether2");
  engine::GameObject* rinsed = SceneRefs::Need(handsTogether3, *this, "handsTogether3");
  // The references are checked before washing_ is set, so a call that finds one empty changes
  // nothing.
  if (washing_ || !s || !both || !lathered || !rinsed) return;
  washing_ = true;
  s->transform().setAnchoredPosition(soapStartPos);
  s->gameObject().setActive(false);
  SetSoapDrag(false);
  ExtensionMethods::ReplaceWith(*both, *lathered);
  StorySound::Play(*this, sabunAudio);
  ExtensionMethods::WaitAndDo(this, kSoapAgain, [this] { StorySound::Play(*this, sabunAudio); });
  // Counted from the soap's contact, the sound repeats at 0.5 seconds, the rinsed hands appear at
  // 1, and the inner timer fires at 1 + 2 = 3. The handles are looked up again inside, since an
  // object may be gone by then.
  ExtensionMethods::WaitAndDo(this, kRinseAfter, [this] {
    engine::GameObject* a = handsTogether2.get();
    engine::GameObject* b = handsTogether3.get();
    if (a && b) ExtensionMethods::ReplaceWith(*a, *b);
    if (TriggerEmitter* piece = soap.get()) piece->gameObject().setActive(true);
    ExtensionMethods::WaitAndDo(this, kDoneAfter, [this] {
      engine::GameObject* c = handsTogether3.get();
      engine::GameObject* d = handsTogether.get();
      if (c && d) ExtensionMethods::ReplaceWith(*c, *d);
      GameManager::WinGame(transform(), kWinAfter);
    });
  });
}

// soapStartPos and the touch flags are left out, because Start and the listeners set them.
void register_virus3(engine::TypeRegistry& r) {
  r.type<Virus3>("Virus3")
      .field("muslukOpenAudio", &Virus3::muslukOpenAudio)
      .field("sabunAudio", &Virus3::sabunAudio)
      .field("hand1", &Virus3::hand1)
      .field("hand2", &Virus3::hand2)
      .field("handsTogether", &Virus3::handsTogether)
      .field("soap", &Virus3::soap)
      .field("handsTogether2", &Virus3::handsTogether2)
      .field("handsTogether3", &Virus3::handsTogether3)
      .field("musluk", &Virus3::musluk)
      .field("water", &Virus3::water);
}
