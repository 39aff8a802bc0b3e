/*
 * Tracks a circuit of four pieces: three are turned by their buttons and the fourth is dropped
 * into its gap. Both routes end in Check, which works out afresh whether everything is right and
 * sets the main button's sprite and interactable state to match. Readiness is not stored anywhere
 * else; it follows from the three flags and from line3Placed being active.
 */
#include "levels/stories/agent/agent14.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_drops.h"
#include "levels/stories/shared/story_sound.h"

void Agent14::Start() {
  if (ButtonExtended* main = SceneRefs::Need(btn, *this, "btn")) {
    // The button stays dead until a Check finds every piece right.
    main->interactable = false;
    main->onPress().addListener(
        [this] {
          // Lets only the first press win.
          if (over) return;
          over = true;
          Win(nullptr, 0);
        },
        this);
  }
  // Each piece is right after an odd number of presses, at its first turn's angle.
  if (ButtonExtended* b = SceneRefs::Need(btn1, *this, "btn1"))
    b->onPress().addListener([this] { Turn(line1, isBtn1, 0, 90); }, this);
  if (ButtonExtended* b = SceneRefs::Need(btn2, *this, "btn2"))
    b->onPress().addListener([this] { Turn(line2, isBtn2, 90, 0); }, this);
  if (ButtonExtended* b = SceneRefs::Need(btn4, *this, "btn4"))
    b->onPress().addListener([this] { Turn(line4, isBtn4, 270, 90); }, this);
  TriggerEmitter* loose = SceneRefs::Need(line3, *this, "line3");
  engine::GameObject* placed = SceneRefs::Need(line3Placed, *this, "line3Placed");
  // Check counts this piece as right while line3Placed is active, so the scene has to start with
  // that object inactive.
  if (loose && placed) StoryDrops::SnapOnto(*this, *loose, "line3Trig", *placed, [this] { Check(); });
}

void Agent14::Turn(engine::Handle<engine::GameObject>& line, bool& flag, float rightAngle, float wrongAngle) {
  engine::GameObject* piece = line.get();
  if (!piece) return;
  // A press in mid-turn would otherwise leave two turns pulling at one piece, with the old one's
  // completion still to come. The piece is the id, so the other pieces keep turning.
  engine::tween::TweenSystem::of(context()).kill(piece);
  // The flag says which way the piece is turning now: right after this press when it was clear.
  const float angle = flag ? wrongAngle : rightAngle;
  // Being speed based, the last argument is degrees per second: at 50, a quarter turn takes 1.8 s.
  engine::tween::localRotate(piece->transform(), {0, 0, angle}, moveSpeed)
      .setSpeedBased()
      .setId(piece)
      .onComplete([this, &flag] {
        // The flag is captured by reference to a member, and by now it has flipped, so it tells
        // which way this turn went. The snap therefore sounds only for a piece that arrived at its
        // right angle.
        Check();
        if (flag) AudioManager::PlaySnap();
      });
  // Flips when the turn starts, so the next press reverses the piece even before it has arrived.
  flag = !flag;
}

void Agent14::Check() {
  ButtonExtended* main = btn.get();
  if (!main) return;
  engine::GameObject* placed = line3Placed.get();
  // The fourth piece has no flag of its own; the active state of its placed copy serves instead.
  const bool ready = isBtn1 && isBtn2 && isBtn4 && placed && placed->activeSelf();
  if (ready) StorySound::Play(*this, greenAudio);
  if (auto* image = main->gameObject().getComponent<engine::Image>()) image->setSprite((ready ? btnGreen : btnRed).name);
  // Also takes readiness away: a piece turned wrong again makes the button red and dead when its
  // turn ends.
  main->interactable = ready;
}

// The isBtn flags can be filled by a scene too. With isBtn1 starting true, the first press sends
// line1 to its wrong angle, 90.
void register_agent14(engine::TypeRegistry& r) {
  r.type<Agent14>("Agent14")
      .base<LevelBase>()
      .field("greenAudio", &Agent14::greenAudio)
      .field("moveSpeed", &Agent14::moveSpeed)
      .field("btn1", &Agent14::btn1)
      .field("line1", &Agent14::line1)
      .field("isBtn1", &Agent14::isBtn1)
      .field("btn2", &Agent14::btn2)
      .field("line2", &Agent14::line2)
      .field("isBtn2", &Agent14::isBtn2)
      .field("line3", &Agent14::line3)
      .field("line3Placed", &Agent14::line3Placed)
      .field("btn4", &Agent14::btn4)
      .field("line4", &Agent14::line4)
      .field("isBtn4", &Agent14::isBtn4)
      .field("btn", &Agent14::btn)
      .field("btnRed", &Agent14::btnRed)
      .field("btnGreen", &Agent14::btnGreen);
}
