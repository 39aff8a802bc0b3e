/*
 * Runs a creeping game in which a coroutine turns the watcher's head and Update moves Smith. The
 * barrel's trigger opens the button to presses, each press toggles move, and Update checks for the
 * left-looking face before it takes a step. Passing maxY leads to Strike and then Struck, a chain
 * of tween completions that ends in Win. The shared flag over stops the head, the button and the
 * walk once the outcome is settled.
 */
#include "levels/stories/smith_joe/smith_joe17.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/graphic.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Both handles must resolve; otherwise neither object is touched, so a missing one does not leave
// the other swapped out for nothing.
void Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  engine::GameObject* a = from.get();
  engine::GameObject* b = to.get();
  if (a && b) ExtensionMethods::ReplaceWith(*a, *b);
}
}  // namespace

void SmithJoe17::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(barrel, *this, "barrel"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { BarrelIn(other); }, this);
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Pressed(); }, this);
  context().scheduler().start(this, DO());
}

// After the first 2 seconds a cycle takes 5: ahead for 1, left for 2, right for 2. So walking is
// punished during 2 of every 5 seconds. The flag is read again after each wait because the level
// may have ended meanwhile, and a late swap would bring back a face that Struck has hidden.
engine::Routine SmithJoe17::DO() {
  co_await engine::WaitSeconds{2};
  for (;;) {
    if (over) co_return;
    Swap(faceR, faceM);
    StorySound::Play(*this, headTurnAudio);
    co_await engine::WaitSeconds{1};
    if (over) co_return;
    Swap(faceM, faceL);
    StorySound::Play(*this, headTurnAudio);
    co_await engine::WaitSeconds{2};
    if (over) co_return;
    Swap(faceL, faceR);
    StorySound::Play(*this, headTurnAudio);
    co_await engine::WaitSeconds{2};
  }
}

void SmithJoe17::BarrelIn(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "smith")) return;
  TriggerEmitter* b = barrel.get();
  engine::GameObject* on = SceneRefs::Need(barrelSnapped, *this, "barrelSnapped");
  if (b && on) ExtensionMethods::ReplaceWith(b->gameObject(), *on);
  AudioManager::PlaySnap();
  // The press listener has been attached since Start; making the graphic a raycast target is what
  // lets pointer presses reach it.
  if (ButtonExtended* button = btn.get())
    if (auto* g = button->getComponent<engine::Graphic>()) g->setRaycastTarget(true);
}

void SmithJoe17::Pressed() {
  if (over) return;
  move = !move;
  Walk(move);
  // The barrel is lifted to 60 for walking and lowered to 20 for standing, which shows the player
  // the current state of move.
  if (engine::GameObject* b = barrelSnapped.get()) b->transform().setAnchoredPosition({0, move ? 60.0f : 20.0f});
}

void SmithJoe17::Walk(bool on) {
  engine::AudioSource* steps = walkAS.get();
  if (!steps) return;
  if (on)
    steps->play();
  else
    steps->stop();
}

void SmithJoe17::Update() {
  if (!move || over) return;
  // Checked before the step, so no ground is gained in a frame in which he is seen. Standing still
  // under the left-looking face costs nothing, as Update has already returned on !move.
  engine::GameObject* left = faceL.get();
  if (left && left->activeSelf()) {
    // Seen walking.
    Walk(false);
    over = true;
    Res(1);
    return;
  }
  engine::GameObject* s = smith.get();
  if (!s) return;
  engine::Transform& t = s->transform();
  t.setAnchoredPosition(t.anchoredPosition() + engine::Vec2{speed * context().time().deltaTime, 0});
  // The limit itself does not count as reached. At speed 150 and a frame of 0.02 s the step is 3
  // units, so from x 174 Smith gets to 177, past 175, and strikes.
  if (t.anchoredPosition().x > maxY) Strike();
}

void SmithJoe17::Strike() {
  Walk(false);
  // Set before the animation starts, so that Update cannot call Strike again and the head stops
  // turning while the arm swings.
  over = true;
  Swap(smith, smith2);
  engine::GameObject* arm = SceneRefs::Need(smith2Arm1, *this, "smith2Arm1");
  if (!arm) return;
  engine::tween::localRotate(arm->transform(), {0, 0, 180}, 0.5f)
      .setEase(engine::tween::Ease::InBack)
      .onComplete([this] { Struck(); });
}

void SmithJoe17::Struck() {
  StorySound::Play(*this, hitAudio);
  StorySound::Play(*this, fallAudio, 0.25f);
  // The coroutine may have stopped on any of the three faces, so all are hidden before the
  // knocked-out one is shown.
  for (const auto* f : {&faceR, &faceM, &faceL})
    if (engine::GameObject* o = f->get()) o->setActive(false);
  if (engine::GameObject* d = faceD.get()) d->setActive(true);
  engine::GameObject* v = SceneRefs::Need(vamp, *this, "vamp");
  if (!v) return;
  // The fall waits 0.25 s and lasts 1.5 s, so the win comes 1.75 s after the blow lands.
  engine::tween::localRotate(v->transform(), {0, 0, -90}, 1.5f)
      .setEase(engine::tween::Ease::InCirc)
      .setDelay(0.25f)
      .onComplete([this] {
        Swap(face1, face2);
        Win();
      });
}

void register_smith_joe17(engine::TypeRegistry& r) {
  r.type<SmithJoe17>("SmithJoe17")
      .base<LevelBase>()
      .field("fallAudio", &SmithJoe17::fallAudio)
      .field("hitAudio", &SmithJoe17::hitAudio)
      .field("headTurnAudio", &SmithJoe17::headTurnAudio)
      .field("walkAS", &SmithJoe17::walkAS)
      .field("faceR", &SmithJoe17::faceR)
      .field("faceM", &SmithJoe17::faceM)
      .field("faceL", &SmithJoe17::faceL)
      .field("faceD", &SmithJoe17::faceD)
      .field("vamp", &SmithJoe17::vamp)
      .field("maxY", &SmithJoe17::maxY)
      .field("barrel", &SmithJoe17::barrel)
      .field("barrelSnapped", &SmithJoe17::barrelSnapped)
      .field("btn", &SmithJoe17::btn)
      .field("move", &SmithJoe17::move)
      .field("speed", &SmithJoe17::speed)
      .field("smith", &SmithJoe17::smith)
      .field("smith2", &SmithJoe17::smith2)
      .field("smith2Arm1", &SmithJoe17::smith2Arm1)
      .field("smith2Arm2", &SmithJoe17::smith2Arm2)
      .field("face1", &SmithJoe17::face1)
      .field("face2", &SmithJoe17::face2);
}
