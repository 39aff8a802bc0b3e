/*
 * Runs a five-second countdown beside a bomb that jumps between three spots, and judges the level
 * by where the bomb is when time is up. Throw starts a jump and Land ends it; between them bombPos
 * is -1 and the target waits in nextTarget. Taps and the automatic hop from spot 0 go through the
 * same Throw, and over stops both after the explosion.
 */
#include "levels/stories/smith_joe2/smith_joe37.h"

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe37::Start() {
  // Forced, since a plain throw is refused on spot 0, where the bomb starts by default.
  Throw(true);
  if (ButtonExtended* b = SceneRefs::Need(bombButton, *this, "bombButton"))
    b->onPress().addListener([this] { Throw(false); }, this);
  // The timers all start now and are not chained: after 1 second the text is 4, after 4 seconds it
  // is 1.
  for (int s = 1; s <= 4; ++s)
    ExtensionMethods::WaitAndDo(this, static_cast<float>(s), [this, s] {
      StorySound::Play(*this, tickAudio);
      if (engine::Label* t = bombText.get()) t->setText(std::to_string(5 - s));
    });
  ExtensionMethods::WaitAndDo(this, 5, [this] { Explode(); });
}

void SmithJoe37::Faces(bool onSpot0) {
  for (const auto& f : face1)
    if (engine::GameObject* g = f.get()) g->setActive(onSpot0);
  for (const auto& f : face2)
    if (engine::GameObject* g = f.get()) g->setActive(!onSpot0);
}

void SmithJoe37::Throw(bool forced) {
  if (over || bombPos == -1 || (bombPos == 0 && !forced)) return;
  engine::GameObject* b = SceneRefs::Need(bomb, *this, "bomb");
  // The spots wrap around: from 2 the next is (2 + 1) % 3 = 0.
  const int to = (bombPos + 1) % 3;
  engine::GameObject* spot = to < static_cast<int>(bombPoses.size()) ? bombPoses[to].get() : nullptr;
  if (!b || !spot) {
    engine::logError("{}: bomb or spot {} is missing", name(), to);
    return;
  }
  nextTarget = to;
  lastTarget = bombPos;
  // In the air, further throws are refused and an explosion loses. The target has to be worked out
  // from bombPos before this.
  bombPos = -1;
  StorySound::Play(*this, bombJumpAudio);
  Faces(false);
  engine::tween::singleJump(b->transform(), spot->transform().anchoredPosition(), 300, bombJumpSpeed).onComplete([this] {
    Land();
  });
}

// With the default 1-second jumps the bomb reaches spot 1 at 1 second. A tap at 1.5 brings it to
// spot 2 at 2.5, and a tap at 3.5 to spot 0 at 4.5, where it still lies at 5 and wins.
void SmithJoe37::Land() {
  AudioManager::PlaySnap();
  bombPos = nextTarget;
  nextTarget = -1;
  lastTarget = -1;
  Faces(bombPos == 0);
  // Spot 0 sends it on by itself.
  if (bombPos == 0)
    ExtensionMethods::WaitAndDo(this, 1, [this] {
      if (!over) Throw(true);
    });
}

void SmithJoe37::Explode() {
  // Set first, so that later taps and a pending hop from spot 0 do nothing.
  over = true;
  StorySound::Play(*this, expAudio);
  engine::GameObject* b = bomb.get();
  if (b) b->setActive(false);
  if (engine::GameObject* blast = exp.get()) {
    blast->setActive(true);
    if (b) blast->transform().setAnchoredPosition(b->transform().anchoredPosition());
  }
  if (bombPos != 0) {
    Res(0);
    return;
  }
  StorySound::Play(*this, dieAudio, 0.3f);
  engine::GameObject* m = man.get();
  engine::GameObject* to = manTarget.get();
  if (m && to) {
    engine::tween::anchorPos(m->transform(), to->transform().anchoredPosition(), 1).setEase(engine::tween::Ease::Linear);
    engine::tween::rotate(m->transform(), {0, 0, 360}, 1, engine::tween::RotateMode::LocalAxisAdd)
        .setEase(engine::tween::Ease::Linear);
  }
  Win();
}

void register_smith_joe37(engine::TypeRegistry& r) {
  r.type<SmithJoe37>("SmithJoe37")
      .base<LevelBase>()
      .field("dieAudio", &SmithJoe37::dieAudio)
      .field("expAudio", &SmithJoe37::expAudio)
      .field("bombJumpAudio", &SmithJoe37::bombJumpAudio)
      .field("tickAudio", &SmithJoe37::tickAudio)
      .field("exp", &SmithJoe37::exp)
      .field("bomb", &SmithJoe37::bomb)
      .field("bombPoses", &SmithJoe37::bombPoses)
      .field("bombButton", &SmithJoe37::bombButton)
      .field("bombPos", &SmithJoe37::bombPos)
      .field("bombText", &SmithJoe37::bombText)
      .field("face1", &SmithJoe37::face1)
      .field("face2", &SmithJoe37::face2)
      .field("lastTarget", &SmithJoe37::lastTarget)
      .field("nextTarget", &SmithJoe37::nextTarget)
      .field("man", &SmithJoe37::man)
      .field("manTarget", &SmithJoe37::manTarget)
      .field("bombJumpSpeed", &SmithJoe37::bombJumpSpeed);
}
