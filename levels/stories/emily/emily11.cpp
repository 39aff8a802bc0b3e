/*
 * Measures how long the player strokes a held button and lets that decide what a swipe does. The
 * press and release listeners set buttonPressing, and Update adds time while the pointer moves,
 * setting cowIsCalm once timerMax is passed. A swipe calls Milk, which squeezes the teats; when
 * that ends, Milked reads cowIsCalm and either wins or shows the kick and reloads.
 */
#include "levels/stories/emily/emily11.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// A missing image or a stage beyond the list leaves the picture as it was.
void Show(const engine::Handle<engine::Image>& image, const std::vector<engine::SpriteRef>& stages, size_t i) {
  if (engine::Image* im = image.get(); im && i < stages.size()) im->setSprite(stages[i].name);
}

}  // namespace

void Emily11::Start() {
  if (ButtonExtended* b = SceneRefs::Need(button, *this, "button")) {
    b->onPress().addListener(
        [this] {
          buttonPressing = true;
          StorySound::Own(*this, true);  // the stroking sound
        },
        this);
    b->onRelease().addListener(
        [this] {
          // The finger is still down when Update calms the cow, so the release that follows must
          // not bring back stage 0.
          if (cowIsCalm) return;
          buttonPressing = false;
          // Lifting the finger early loses all progress: 1.9 seconds of stroking, then a release,
          // starts again from 0.
          buttonStage = 0;
          buttonTimer = 0;
          Show(image, catStages, 0);
          StorySound::Own(*this, false);
        },
        this);
  }
  if (SwipeableItem* udder = SceneRefs::Need(breasts, *this, "breasts"))
    udder->onSwiped.addListener([this] { Milk(); }, this);
}

void Emily11::Update() {
  if (cowIsCalm) return;
  const engine::Vec2 p = engine::Input::get().mousePosition();
  // A finger held still neither adds nor resets time.
  if (buttonPressing && (p - lastMousePos).length() > mousePosThreshold) {
    // The whole frame time is added however far the pointer went: with a threshold of 3, moves of
    // 4 and 40 pixels count the same.
    buttonTimer += context().time().deltaTime;
    if (buttonStage == 0 && buttonTimer > timerMax) {
      buttonStage = 1;
      Show(image, catStages, 1);
      cowIsCalm = true;
      StorySound::Own(*this, false);
      if (ButtonExtended* b = button.get()) b->interactable = false;
    }
  }
  // Kept up to date without a press too, so a new stroke is compared with the previous frame and
  // not with where the last stroke ended.
  lastMousePos = p;
}

void Emily11::Milk() {
  if (milked_) return;
  StorySound::Play(*this, breastAudio);
  engine::tween::Tweener<engine::Vec3>* last = nullptr;
  // The squeezes start together and last equally long, so a callback on the last one is enough and
  // Milked runs once a swipe, not once a teat. Two yoyo loops stretch to 1.4 and back, a second in
  // all.
  for (const auto& teat : breasRT)
    if (engine::GameObject* t = teat.get())
      last = &engine::tween::scale(t->transform(), engine::Vec3{1, 1.4f, 1}, kSqueezeSeconds)
                  .setLoops(2, engine::tween::LoopType::Yoyo);
  if (last) last->onComplete([this] { Milked(); });
}

void Emily11::Milked() {
  // Catches a squeeze that was already running when another one won.
  if (milked_) return;
  // Calm is read when the squeeze ends, not at the swipe, so a cow calmed in between counts as
  // calm.
  if (cowIsCalm) {
    milked_ = true;
    StorySound::Play(*this, milkAudio);
    engine::GameObject* empty = bucket.get();
    engine::GameObject* full = bucketFull.get();
    if (empty && full) {
      ExtensionMethods::ReplaceWith(*empty, *full);
      engine::tween::scale(full->transform(), 1.15f, kPulseSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
    }
    EmilyPieces::Face(*this, emilyFace, emilyHappySprite);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  // Not calm: the cow kicks Emily over.
  StorySound::Play(*this, hitAudio);
  for (const auto& teat : breasRT)
    if (engine::GameObject* t = teat.get()) t->setActive(false);
  if (engine::Image* c = cow.get()) c->setSprite(cowAngrySprite.name);
  engine::GameObject* standing = emily.get();
  engine::GameObject* fallen = emilyFallen.get();
  if (standing && fallen) ExtensionMethods::ReplaceWith(*standing, *fallen);
  Res();
}

void Emily11::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_emily11(engine::TypeRegistry& r) {
  r.type<Emily11>("Emily11")
      .field("breastAudio", &Emily11::breastAudio)
      .field("hitAudio", &Emily11::hitAudio)
      .field("milkAudio", &Emily11::milkAudio)
      .field("image", &Emily11::image)
      .field("catStages", &Emily11::catStages)
      .field("button", &Emily11::button)
      .field("mousePosThreshold", &Emily11::mousePosThreshold)
      .field("timerMax", &Emily11::timerMax)
      .field("cow", &Emily11::cow)
      .field("cowAngrySprite", &Emily11::cowAngrySprite)
      .field("emily", &Emily11::emily)
      .field("emilyFallen", &Emily11::emilyFallen)
      .field("emilyFace", &Emily11::emilyFace)
      .field("emilyHappySprite", &Emily11::emilyHappySprite)
      .field("bucket", &Emily11::bucket)
      .field("bucketFull", &Emily11::bucketFull)
      .field("breasts", &Emily11::breasts)
      .field("breasRT", &Emily11::breasRT);
}
