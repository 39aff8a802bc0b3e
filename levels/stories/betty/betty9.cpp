/*
 * Plays washing a face as a chain of trigger events, each step opening the way to the next. HandAt
 * joins two hands into the cupped pair, Wash brings that pair to the face, and a second later Wet
 * changes the face, starts the dripping and frees the leaf. Dry ends the chain and wins. The
 * face's sprite doubles as state: DamlaPlayer keeps dripping only while it is face2.
 */
#include "levels/stories/betty/betty9.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

void Betty9::Start() {
  for (bool first : {true, false}) {
    TriggerEmitter* hand = SceneRefs::Need(first ? hand1 : hand2, *this, first ? "hand1" : "hand2");
    if (!hand) continue;
    // Both hands share one handler, and first, captured by value, tells it which of them moved.
    hand->OnTriggerEnter2d.addListener([this, first](engine::Collider2D& c) { HandAt(first, c, true); }, this);
    hand->OnTriggerExit2d.addListener([this, first](engine::Collider2D& c) { HandAt(first, c, false); }, this);
  }
  if (TriggerEmitter* cupped = SceneRefs::Need(handsTogether, *this, "handsTogether"))
    cupped->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Wash(c); }, this);
  if (TriggerEmitter* l = SceneRefs::Need(leaf, *this, "leaf"))
    l->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Dry(c); }, this);
}

// Keeps one flag per hand and acts only on an entry that makes both true. If hand1 enters and
// leaves before hand2 arrives, its flag is false again and nothing happens until it returns.
void Betty9::HandAt(bool first, engine::Collider2D& other, bool entered) {
  if (!StoryNames::Is(other, "centerTrig")) return;
  (first ? isHand1Tocuhing : isHand2Tocuhing) = entered;
  if (!entered || !(isHand1Tocuhing && isHand2Tocuhing)) return;
  // Checked before the hands are hidden, so they don't vanish with nothing to take their place.
  TriggerEmitter* cupped = handsTogether.get();
  if (!cupped) return;
  for (const auto* h : {&hand1, &hand2})
    if (TriggerEmitter* hand = h->get()) hand->gameObject().setActive(false);
  cupped->gameObject().setActive(true);
  AudioManager::PlaySnap();
}

void Betty9::Wash(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "faceTrig")) return;
  TriggerEmitter* cupped = handsTogether.get();
  if (!cupped) return;
  if (handsTogether2) ExtensionMethods::ReplaceWith(cupped->gameObject(), *handsTogether2);
  StorySound::Play(*this, washFaceAudio);
  ExtensionMethods::WaitAndDo(this, 1, [this] { Wet(); });
}

void Betty9::Wet() {
  if (engine::Image* f = face.get()) f->setSprite(face2.name);
  // The wet sprite must already be set here: DamlaPlayer compares the face with face2 before its
  // first sound and would end at once.
  context().scheduler().start(this, DamlaPlayer());
  if (handsTogether2) handsTogether2->setActive(false);
  if (TriggerEmitter* l = leaf.get())
    if (auto* drag = l->getComponent<DraggableItem>()) drag->Enable();
  engine::Random& random = context().random();
  for (const auto& h : seaLines) {
    engine::Image* line = h.get();
    if (!line) continue;
    line->gameObject().setActive(true);
    // Each line turns opaque, then fades out while sliding 120 down from its own place, rests for
    // a third of the slide and starts over. With seaLineDur 1 a round takes about 1.33 s. The
    // random delay of up to a second keeps the lines from running in step.
    engine::tween::sequence()
        .appendCallback([line] { line->setColor({1, 1, 1, 1}); })
        .append(engine::tween::color(*line, {1, 1, 1, 0}, seaLineDur).setEase(Ease::Linear))
        .join(engine::tween::anchorPosY(line->transform(), -120, seaLineDur).setRelative().setEase(Ease::Linear))
        .appendInterval(seaLineDur / 3)
        .setLoops(-1, engine::tween::LoopType::Restart)
        .setDelay(random.range(0.f, 1.f))
        .setTarget(line);
  }
}

// Drips at once and then every two to three seconds. The face is looked up anew after each wait,
// since it may have changed or gone meanwhile.
engine::Routine Betty9::DamlaPlayer() {
  engine::Random& random = context().random();
  for (;;) {
    engine::Image* f = face.get();
    if (!f || f->sprite() != face2.name) co_return;
    StorySound::Play(*this, damlaAudio);
    co_await engine::WaitSeconds{random.range(2.f, 3.f)};
  }
}

// Doesn't test that the face is wet; it relies on the leaf being draggable only after Wet.
void Betty9::Dry(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "faceTrig")) return;
  for (const auto& h : seaLines)
    if (engine::Image* line = h.get()) line->gameObject().setActive(false);
  // This change of sprite is also what stops DamlaPlayer, at its next wake-up.
  if (engine::Image* f = face.get()) f->setSprite(face3.name);
  StorySound::Play(*this, kurulamaAudio);
  // With its trigger off, the leaf can't bring about a second win by touching the face again.
  if (TriggerEmitter* l = leaf.get()) l->setEnabled(false);
  StorySound::Play(*this, yayAudio, 0.5f);
  Win();
}

void register_betty9(engine::TypeRegistry& r) {
  r.type<Betty9>("Betty9")
      .base<LevelBase>()
      .field("yayAudio", &Betty9::yayAudio)
      .field("washFaceAudio", &Betty9::washFaceAudio)
      .field("kurulamaAudio", &Betty9::kurulamaAudio)
      .field("damlaAudio", &Betty9::damlaAudio)
      .field("seaLines", &Betty9::seaLines)
      .field("seaLineDur", &Betty9::seaLineDur)
      .field("hand1", &Betty9::hand1)
      .field("hand2", &Betty9::hand2)
      .field("handsTogether", &Betty9::handsTogether)
      .field("handsTogether2", &Betty9::handsTogether2)
      .field("isHand1Tocuhing", &Betty9::isHand1Tocuhing)
      .field("isHand2Tocuhing", &Betty9::isHand2Tocuhing)
      .field("face", &Betty9::face)
      .field("face2", &Betty9::face2)
      .field("face3", &Betty9::face3)
      .field("leaf", &Betty9::leaf);
}
