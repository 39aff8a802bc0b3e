/*
 * Each frame the height of the measured girl is compared with maxY, and time spent above it goes
 * into two clocks: one for the whole level, which only grows, and one for the present stretch,
 * which a rest clears. The first clock reaching its limit wins; the second makes her fall and
 * fails the level. Both endings set over, which stops Update from doing anything more.
 */
#include "levels/stories/fitness/fitness19.h"

#include "core/components/draggable_item.h"
#include "core/components/follow_rect_transform.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace {

bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeSelf(); }

}  // namespace

void Fitness19::Update() {
  engine::GameObject* measured = girl.get();
  if (over || !measured) return;
  // A height of exactly maxY counts as down. Only timer is cleared here, so a rest keeps what
  // totalTimer has gathered: stretches of 2.5, 2.5, 2.5 and 0.5 seconds add up to a win.
  if (measured->transform().anchoredPosition().y <= maxY) {
    if (isUp) {
      StorySound::Play(*this, swishAudio);
      isUp = false;
    }
    if (Shown(face2) && face1) ExtensionMethods::ReplaceWith(*face2, *face1);
    timer = 0;
    return;
  }
  if (!isUp) {
    StorySound::Play(*this, swishAudio);
    isUp = true;
  }
  const float dt = context().time().deltaTime;
  timer += dt;
  totalTimer += dt;
  if (engine::Image* b = bar.get()) b->setFillAmount(totalTimer / kTotalUp);
  // The win is tested before the fall. With 5 seconds gathered earlier, a stretch that reaches 3
  // brings the total to 8 and wins.
  if (totalTimer >= kTotalUp) {
    over = true;
    HandsOff();
    if (girl1 && girl2) ExtensionMethods::ReplaceWith(*girl1, *girl2);
    if (exp) exp->setActive(true);
    StorySound::Play(*this, convertAudio);
    Win(nullptr, kWinAfter);
  } else if (timer >= kMaxStretch) {
    over = true;
    HandsOff();
    if (FollowRectTransform* f = horBar.get()) f->setEnabled(false);
    engine::GameObject* g = girl1.get();
    if (!g) return;
    if (auto* drag = g->getComponent<DraggableItem>()) drag->Disable();
    engine::tween::rotate(g->transform(), {0, 0, kFallAngle}, kFallSeconds);
    // The drop is relative, 200 units down from wherever she was, and Res waits until it has
    // ended.
    engine::tween::anchorPosY(g->transform(), kFallDrop, kFallSeconds).setRelative().onComplete([this] { Res(); });
  } else if (timer >= kStrain && Shown(face1) && face2) {
    ExtensionMethods::ReplaceWith(*face1, *face2);
  }
}

void Fitness19::HandsOff() {
  for (auto& h : hands)
    if (h) h->setActive(false);
}

void register_fitness19(engine::TypeRegistry& r) {
  r.type<Fitness19>("Fitness19")
      .base<LevelBase>()
      .field("swishAudio", &Fitness19::swishAudio)
      .field("convertAudio", &Fitness19::convertAudio)
      .field("face1", &Fitness19::face1)
      .field("face2", &Fitness19::face2)
      .field("girl1", &Fitness19::girl1)
      .field("girl2", &Fitness19::girl2)
      .field("exp", &Fitness19::exp)
      .field("hands", &Fitness19::hands)
      .field("horBar", &Fitness19::horBar)
      .field("bar", &Fitness19::bar)
      .field("totalTimer", &Fitness19::totalTimer)
      .field("timer", &Fitness19::timer)
      .field("maxY", &Fitness19::maxY)
      .field("girl", &Fitness19::girl)
      .field("isUp", &Fitness19::isUp);
}
