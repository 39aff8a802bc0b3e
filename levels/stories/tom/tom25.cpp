/*
 * Runs a puzzle in which two preparations decide one fight: the closed turtle has to reach the
 * gorilla, which shows the helmets, and the arm button has to be held until both arms are at full
 * scale. Ready reads both results straight from the scene objects, so no separate flags have to be
 * kept in step. Fight starts a timer that leads to Blow, which shows who falls, and a tween whose
 * end leads to Verdict. Verdict wins the level or, by way of StoryEnd, has Res put the puzzle back
 * for another try.
 */
#include "levels/stories/tom/tom25.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

namespace {
void setActive(const std::vector<engine::Handle<engine::GameObject>>& all, bool on) {
  for (const auto& h : all)
    if (engine::GameObject* g = h.get()) g->setActive(on);
}
}  // namespace

void Tom25::Start() {
  AS = getComponent<engine::AudioSource>();
  // Only x is kept, because Update and Res write one number to all three axes; the arms are
  // expected to be uniformly scaled.
  if (engine::GameObject* top = SceneRefs::Need(armTop, *this, "armTop")) armTopStartScale = top->transform().localScale().x;
  if (engine::GameObject* bot = SceneRefs::Need(armBot, *this, "armBot")) armBotStartScale = bot->transform().localScale().x;
  TriggerEmitter* closed = SceneRefs::Need(turtleClosed, *this, "turtleClosed");
  if (closed) {
    // Taken here, before the shell has been dragged, since Res returns it to this spot.
    startPos[&closed->transform()] = closed->transform().anchoredPosition();
    closed->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          TriggerEmitter* shell = turtleClosed.get();
          if (!shell || !StoryNames::Is(other, "gorilla")) return;
          AudioManager::PlaySnap();
          shell->gameObject().setActive(false);
          // The active helmets are the sole record that the turtle arrived: Ready looks at the
          // first of them and Res hides them again.
          setActive(helmets, true);
        },
        this);
  }
  if (ButtonExtended* open = SceneRefs::Need(turtleOpen, *this, "turtleOpen"))
    open->onPress().addListener(
        [this] {
          ButtonExtended* o = turtleOpen.get();
          TriggerEmitter* c = turtleClosed.get();
          StorySound::Play(*this, turtleAudio);
          if (o && c) ExtensionMethods::ReplaceWith(o->gameObject(), c->gameObject());
        },
        this);
  if (engine::Button* fight = SceneRefs::Need(buttonFight, *this, "buttonFight"))
    fight->onClick().addListener([this] { Fight(); }, this);
}

// Letting go stops the sound but leaves the arms as they are, so the pumping can be done in
// several presses.
void Tom25::Update() {
  ButtonExtended* pump = armBtn.get();
  if (!pump) return;
  if (!pump->isPressing()) {
    if (AS && AS->isPlaying()) AS->stop();
    return;
  }
  // The isPlaying test keeps a long press from restarting the clip on each frame.
  if (AS && !AS->isPlaying()) AS->play();
  const float dt = context().time().deltaTime;
  auto grow = [dt](engine::GameObject* arm, float start, float max) {
    if (!arm) return;
    // The step is the whole way from start to max times the frame time, so about one second of
    // holding fills either arm: from 1 to 1.15, a frame of 0.02 s adds 0.003. The clamp lands on
    // max itself, which is what lets Ready compare with >=.
    const float s = std::clamp(arm->transform().localScale().x + (max - start) * dt, 0.0f, max);
    arm->transform().setLocalScale({s, s, s});
  };
  grow(armTop.get(), armTopStartScale, armTopMaxScale);
  grow(armBot.get(), armBotStartScale, armBotMaxScale);
}

// An empty helmets list or a dead handle counts as not ready. Blow and Verdict each ask anew, at
// their own moment.
bool Tom25::Ready() const {
  const engine::GameObject* helmet = helmets.empty() ? nullptr : helmets.front().get();
  const engine::GameObject* top = armTop.get();
  const engine::GameObject* bot = armBot.get();
  return helmet && helmet->activeSelf() && top && bot && top->transform().localScale().x >= armTopMaxScale &&
         bot->transform().localScale().x >= armBotMaxScale;
}

void Tom25::Fight() {
  engine::Button* fight = buttonFight.get();
  if (!fight) return;
  // Turtle and button stay locked while the fight plays; a second press would start another tween
  // and timer. After a lost fight Res unlocks both.
  if (DraggableItem* d = TomPieces::DragOf(turtleClosed)) d->Disable();
  fight->setInteractable(false);
  StorySound::Play(*this, fightAudio);
  engine::GameObject* mark = fightPoint.get();
  if (!mark) return;
  // The two Yoyo loops take the mark up to kFightScale and back, and Verdict waits for both.
  engine::tween::scale(mark->transform(), kFightScale, kFightSeconds)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setEase(engine::tween::Ease::OutExpo)
      .onComplete([this] { Verdict(); });
  ExtensionMethods::WaitAndDo(this, kFightSeconds, [this] { Blow(); });
}

void Tom25::Blow() {
  StorySound::Play(*this, fallAudio, kFallAfter);
  // The loser is shown here, before Verdict judges. On a loss this swap is undone by Res; the
  // changes below it belong to a win and Res does not revert them.
  if (!Ready()) {
    TomPieces::Swap(gorilla, gorillaLost);
    return;
  }
  // A y scale of -1 turns the mouth upside down.
  if (engine::GameObject* mouth = gorillaMouth.get()) mouth->transform().setLocalScale({1, -1, 1});
  setActive(lions, false);
  if (engine::GameObject* lost = lionsLost.get()) lost->setActive(true);
}

void Tom25::Verdict() {
  if (Ready()) {
    StorySound::Play(*this, gorillaWinAudio);
    if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  // The lost gorilla stays in view for kWrongAfter before the wrong-answer sequence starts; Res is
  // handed on as its follow-up.
  ExtensionMethods::WaitAndDo(this, kWrongAfter,
                              [this] { StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Res(); }); });
}

// Undoes what Start's listeners, Update and Fight changed, in terms of the values Start saved.
void Tom25::Res() {
  if (DraggableItem* d = TomPieces::DragOf(turtleClosed)) d->Enable();
  if (engine::GameObject* top = armTop.get()) top->transform().setLocalScale({armTopStartScale, armTopStartScale, armTopStartScale});
  if (engine::GameObject* bot = armBot.get()) bot->transform().setLocalScale({armBotStartScale, armBotStartScale, armBotStartScale});
  for (auto& [rect, at] : startPos) rect->setAnchoredPosition(at);
  if (engine::Button* fight = buttonFight.get()) fight->setInteractable(true);
  TomPieces::Swap(gorillaLost, gorilla);
  // With the helmets hidden Ready is false again, so the turtle has to be closed and delivered
  // once more.
  setActive(helmets, false);
  ButtonExtended* open = turtleOpen.get();
  TriggerEmitter* closed = turtleClosed.get();
  if (open && closed) ExtensionMethods::ReplaceWith(closed->gameObject(), open->gameObject());
}

// The start scales, startPos and AS are left out because Start works them out from the scene.
void register_tom25(engine::TypeRegistry& r) {
  r.type<Tom25>("Tom25")
      .field("gorillaWinAudio", &Tom25::gorillaWinAudio)
      .field("turtleAudio", &Tom25::turtleAudio)
      .field("fightAudio", &Tom25::fightAudio)
      .field("fallAudio", &Tom25::fallAudio)
      .field("turtleOpen", &Tom25::turtleOpen)
      .field("turtleClosed", &Tom25::turtleClosed)
      .field("armBtn", &Tom25::armBtn)
      .field("armTop", &Tom25::armTop)
      .field("armBot", &Tom25::armBot)
      .field("helmets", &Tom25::helmets)
      .field("buttonFight", &Tom25::buttonFight)
      .field("lions", &Tom25::lions)
      .field("fightPoint", &Tom25::fightPoint)
      .field("gorilla", &Tom25::gorilla)
      .field("lionsLost", &Tom25::lionsLost)
      .field("gorillaLost", &Tom25::gorillaLost)
      .field("armTopMaxScale", &Tom25::armTopMaxScale)
      .field("armBotMaxScale", &Tom25::armBotMaxScale)
      .field("gorillaMouth", &Tom25::gorillaMouth)
      .field("tomFace", &Tom25::tomFace)
      .field("tomHappySprite", &Tom25::tomHappySprite);
}
