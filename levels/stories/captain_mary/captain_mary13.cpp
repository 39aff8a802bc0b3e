/*
 * One shake decides the level: Shaken samples the button at that moment, and this single reading
 * picks the ending. The right part falls either way; if the button was held, its landing calls
 * Faces and wins. Otherwise the left part falls at the same time, and its landing calls LeftFell
 * and fails. The spider is swapped by a separate timer that depends on neither landing.
 */
#include "levels/stories/captain_mary/captain_mary13.h"

#include <functional>
#include <utility>

#include "core/components/button_extended.h"
#include "core/components/shake_detector.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// The part falls to its landing place in a second; then runs when it lands.
void Drop(const engine::Component& owner, engine::GameObject* part, engine::GameObject* to,
          std::function<void()> then) {
  // With either object missing nothing moves and then is not run, so the ending that hangs on that
  // landing does not come.
  if (!part || !to) return;
  engine::tween::anchorPos(part->transform(), to->transform().anchoredPosition(), CaptainMary13::kFall)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(&owner)
      .onComplete(std::move(then));
}

}  // namespace

void CaptainMary13::Start() {
  if (ShakeDetector* s = SceneRefs::Need(shakeDetector, *this, "shakeDetector"))
    ExtensionMethods::AddListenerOnce(s->onShake, [this] { Shaken(); });
}

void CaptainMary13::Shaken() {
  // kSpiderHit is half of kFall, so the spider is swapped 0.5 seconds into the fall, while the
  // right part is still moving.
  ExtensionMethods::WaitAndDo(this, kSpiderHit, [this] {
    if (spider1 && spider2) ExtensionMethods::ReplaceWith(*spider1, *spider2);
    if (engine::GameObject* f = front.get()) f->setActive(true);
    StorySound::Play(*this, batAudio);
  });
  StorySound::Play(*this, fallAudio);
  ButtonExtended* b = SceneRefs::Need(button, *this, "button");
  // Copied into the callback below, so pressing or letting go during the fall changes nothing.
  const bool held = b && b->isPressing();
  Drop(*this, right.get(), rightPos.get(), [this, held] {
    if (held) Faces();
  });
  if (!held) Drop(*this, left.get(), leftPos.get(), [this] { LeftFell(); });
}

void CaptainMary13::Faces() {
  CaptainMaryPieces::ShowAll(face1, false);
  CaptainMaryPieces::ShowAll(face2, true);
  Win(nullptr, 1.5f);
}

void CaptainMary13::LeftFell() {
  StorySound::Play(*this, batAudio);
  if (engine::GameObject* g = SceneRefs::Need(guy, *this, "guy")) {
    // Relative, so he sinks 50 units from wherever the scene put him: from y = 120 he ends at 70,
    // turning over in the same half second.
    engine::tween::anchorPos(g->transform(), {0, -50}, 0.5f).setRelative().setTarget(this);
    engine::tween::rotate(g->transform(), {0, 0, 90}, 0.5f).setTarget(this);
  }
  Res(1);
}

void register_captain_mary13(engine::TypeRegistry& r) {
  r.type<CaptainMary13>("CaptainMary13")
      .base<LevelBase>()
      .field("batAudio", &CaptainMary13::batAudio)
      .field("fallAudio", &CaptainMary13::fallAudio)
      .field("button", &CaptainMary13::button)
      .field("shakeDetector", &CaptainMary13::shakeDetector)
      .field("left", &CaptainMary13::left)
      .field("right", &CaptainMary13::right)
      .field("leftPos", &CaptainMary13::leftPos)
      .field("rightPos", &CaptainMary13::rightPos)
      .field("spider1", &CaptainMary13::spider1)
      .field("spider2", &CaptainMary13::spider2)
      .field("front", &CaptainMary13::front)
      .field("face1", &CaptainMary13::face1)
      .field("face2", &CaptainMary13::face2)
      .field("guy", &CaptainMary13::guy);
}
