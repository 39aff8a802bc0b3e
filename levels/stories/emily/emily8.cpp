/*
 * Counts saw strokes that alternate between two table triggers and, at the fifth, runs the ending.
 * Start sets the bee hovering and routes the saw's trigger to OnStroke, which keeps lastTouch and
 * count and calls Break. Break raises over, which shuts OnStroke for good, then starts the win,
 * swaps the table and sends the bee off. The bee's hover is tagged with the bee as its id so that
 * Break can find and end it.
 */
#include "levels/stories/emily/emily8.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily8::Start() {
  StorySound::Play(*this, beeAudio);
  // The hover rises 50 units from wherever the scene puts the bee and returns, one second each
  // way, without end.
  if (engine::GameObject* b = SceneRefs::Need(bee, *this, "bee"))
    engine::tween::anchorPosY(b->transform(), kHover, kHoverSeconds)
        .setRelative()
        .setEase(engine::tween::Ease::InOutQuad)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(engine::tween::TweenId(b));
  if (TriggerEmitter* s = SceneRefs::Need(saw, *this, "saw"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnStroke(other); }, this);
}

// lastTouch starts at -1, so the first stroke counts on either side: left, right, left, right,
// left gives 5 and breaks the table.
void Emily8::OnStroke(engine::Collider2D& other) {
  if (over) return;
  int side = -1;
  if (StoryNames::Is(other, "tableTrigLeft")) side = 0;
  if (StoryNames::Is(other, "tableTrigRight")) side = 1;
  if (side < 0) return;
  // Back on the same side: the sawing starts over, silently.
  if (side == lastTouch) {
    // lastTouch stays as it is, so the next counted stroke must come from the other side: left,
    // right, right leaves 0, and a left then makes 1.
    count = 0;
    return;
  }
  lastTouch = side;
  ++count;
  // Stopping first makes each counted stroke start the sound afresh, even if the last one is still
  // playing.
  StorySound::Stop(*this, sawAudio);
  StorySound::Play(*this, sawAudio);
  if (count == kStrokes) Break();
}

void Emily8::Break() {
  over = true;
  EmilyPieces::Face(*this, emilyFace, emilySadSprite);
  GameManager::WinGame(transform(), kWinAfter);
  engine::GameObject* whole = table.get();
  engine::GameObject* broken = tableBroken.get();
  if (whole && broken) ExtensionMethods::ReplaceWith(*whole, *broken);
  StorySound::Play(*this, breakAudio);
  engine::GameObject* b = bee.get();
  if (!b) return;
  // The endless hover has to end here, or the bee would keep bobbing while it flies off.
  engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(b));
  // Speed based, so the last number is units per second: from x = 0, the 5000 units at 200 take 25
  // seconds.
  engine::tween::anchorPosX(b->transform(), kFlyTo, kFlySpeed).setSpeedBased().setEase(engine::tween::Ease::Linear);
  StorySound::Play(*this, beeAudio);
  b->transform().setLocalScale({-1, 1, 1});
}

void register_emily8(engine::TypeRegistry& r) {
  r.type<Emily8>("Emily8")
      .field("beeAudio", &Emily8::beeAudio)
      .field("sawAudio", &Emily8::sawAudio)
      .field("breakAudio", &Emily8::breakAudio)
      .field("emilyFace", &Emily8::emilyFace)
      .field("emilySadSprite", &Emily8::emilySadSprite)
      .field("saw", &Emily8::saw)
      .field("table", &Emily8::table)
      .field("tableBroken", &Emily8::tableBroken)
      .field("bee", &Emily8::bee);
}
