/*
 * Watches two draggable objects each frame and settles the level once, at the moment purple has
 * gone far enough from its start. Where red is at that moment decides between the win and Fall,
 * which ends in a reload. Start must have stored both starting positions, since the distances are
 * measured from them.
 */
#include "levels/stories/family/family7.h"

#include "core/components/draggable_item.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Family7::Start() {
  if (engine::GameObject* p = SceneRefs::Need(purple, *this, "purple")) purplePos = p->transform().anchoredPosition();
  if (engine::GameObject* r = SceneRefs::Need(red, *this, "red")) redPos = r->transform().anchoredPosition();
}

void Family7::Update() {
  engine::GameObject* p = purple.get();
  engine::GameObject* r = red.get();
  if (over || !p || !r) return;
  // Straight-line distance in any direction. With the default 80, a shift of (50, 60) is about 78
  // and goes on waiting, while (60, 60) is about 85 and settles it.
  if ((p->transform().anchoredPosition() - purplePos).length() <= purpleMaxDist) return;
  // Switched off for both outcomes, and before Fall starts its tweens, so a drag does not compete
  // with them for the boy's position.
  if (auto* drag = r->getComponent<DraggableItem>()) drag->Disable();
  over = true;
  // Exactly redMaxDist still counts as not having left: with the default 5, a boy moved by 5 falls
  // and one moved by 6 is down.
  if ((r->transform().anchoredPosition() - redPos).length() > redMaxDist) {
    StorySound::Play(*this, nanchAudio);
    FamilyObjects::Swap(faces1, faces2);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  Fall(*r);
}

void Family7::Fall(engine::GameObject& boy) {
  if (engine::Animator* a = anim.get()) a->setEnabled(true);
  engine::GameObject* to = SceneRefs::Need(redTarget, *this, "redTarget");
  // Without a landing place there is no fall to wait for, so the level reloads at once.
  if (!to) {
    Res();
    return;
  }
  engine::tween::anchorPos(boy.transform(), to->transform().anchoredPosition(), kFall);
  // Both tweens last kFall; this one alone carries the completion, so the sound and the reload
  // come once, after the landing.
  engine::tween::localRotate(boy.transform(), to->transform().localEulerAngles(), kFall).onComplete([this] {
    StorySound::Play(*this, boyAudio);
    Res();
  });
}

void Family7::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family7(engine::TypeRegistry& r) {
  r.type<Family7>("Family7")
      .field("boyAudio", &Family7::boyAudio)
      .field("nanchAudio", &Family7::nanchAudio)
      .field("purpleMaxDist", &Family7::purpleMaxDist)
      .field("redMaxDist", &Family7::redMaxDist)
      .field("purple", &Family7::purple)
      .field("red", &Family7::red)
      .field("redTarget", &Family7::redTarget)
      .field("anim", &Family7::anim)
      .field("faces1", &Family7::faces1)
      .field("faces2", &Family7::faces2);
}
