/*
 * Adds up the time the pointer moves while a button is held and turns it into three stages. The
 * press and release listeners keep the hold state, and Update measures movement and advances the
 * stage. over silences both after the win.
 */
#include "levels/stories/tom/tom1.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Tom1::Start() {
  ButtonExtended* b = SceneRefs::Need(button, *this, "button");
  if (!b) return;
  b->onPress().addListener(
      [this] {
        if (over) return;
        buttonPressing = true;
        Rubbing(true);
      },
      this);
  b->onRelease().addListener(
      [this] {
        if (over) return;
        buttonPressing = false;
        buttonStage = 0;
        buttonTimer = 0;
        ShowStage(0);
        Rubbing(false);
      },
      this);
}

void Tom1::Update() {
  if (over) return;
  const engine::Vec2 p = engine::Input::get().mousePosition();
  // A frame counts in full or not at all; holding still pauses the timer without clearing it.
  if (buttonPressing && (p - lastMousePos).length() > mousePosThreshold) {
    buttonTimer += context().time().deltaTime;
    // With timerMax 2, stage 1 comes after 1 second and stage 2 after 2. Needing stage 1 first
    // means one very long frame cannot skip it.
    if (buttonStage == 1 && buttonTimer > timerMax) {
      buttonStage = 2;
      ShowStage(2);
      over = true;
      // Stopped here because the release listener returns early once over is set.
      Rubbing(false);
      StorySound::Play(*this, laughSound);
      StoryEnd::WinAfter(*this, 1, gameObject());
    } else if (buttonStage == 0 && buttonTimer > timerMax * 0.5f) {
      buttonStage = 1;
      ShowStage(1);
    }
  }
  // Updated even when nothing is held, so a new press does not measure from where the last one
  // ended.
  lastMousePos = p;
}

void Tom1::ShowStage(int stage) {
  engine::Image* cat = SceneRefs::Need(image, *this, "image");
  if (cat && stage < static_cast<int>(catStages.size())) cat->setSprite(catStages[static_cast<size_t>(stage)].name);
}

// The rubbing sound is the source on the level's own object.
void Tom1::Rubbing(bool on) {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) return;
  if (on)
    source->play();
  else
    source->stop();
}

void register_tom1(engine::TypeRegistry& r) {
  r.type<Tom1>("Tom1")
      .field("laughSound", &Tom1::laughSound)
      .field("image", &Tom1::image)
      .field("catStages", &Tom1::catStages)
      .field("button", &Tom1::button)
      .field("mousePosThreshold", &Tom1::mousePosThreshold)
      .field("timerMax", &Tom1::timerMax);
}
