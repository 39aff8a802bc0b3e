/*
 * Turns each apple tap into its own fall and timeline, which meet again in Landed. Landed counts
 * the apples in the order they land, whichever was tapped first, and picks the cub's sprite from
 * that count. The third landing calls Success, which moves the mother and schedules the win.
 */
#include "levels/main/2xx/level220.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level220::Start() {
  // Each handle is paired with its field name, so that one loop can look up and subscribe all
  // three.
  for (auto [h, field] : {std::pair{&apple1, "apple1"}, std::pair{&apple2, "apple2"}, std::pair{&apple3, "apple3"}})
    if (ButtonExtended* apple = SceneRefs::Need(*h, *this, field))
      apple->onPress().addListener([this, apple] { AppleTapped(*apple); }, this);
  // A short list is only logged: the apples still count, and Landed leaves the sprite alone where
  // none exists.
  if (lionSprites.size() < kApples)
    engine::logError("{}: 'lionSprites' holds {} sprites, not {}", name(), lionSprites.size(), kApples);
}

void Level220::AppleTapped(ButtonExtended& apple) {
  // The apple stays in the scene for another 1.1 seconds; without its listener a second tap cannot
  // count it twice.
  apple.onPress().removeAllListeners();
  context().destroy(apple.gameObject(), kDestroyAfter);
  PlayLevelClip(*this, appleFallSound);
  // The fall is a tween of its own beside the timeline: the apple is gone
  // at 1.1 s, before the timeline's last step, which must still come.
  if (engine::GameObject* target = SceneRefs::Need(appleTarget, *this, "appleTarget"))
    engine::tween::move(apple.transform(), target->transform().position(), kFallSeconds)
        .setEase(engine::tween::Ease::InCubic)
        .setId(kSeq);
  // The hit mark appears at 1 second and Landed runs at 1.3. The level object is the target here,
  // not the apple, which is destroyed in between.
  engine::tween::sequence()
      .appendInterval(kFallSeconds)
      .appendCallback([this] {
        if (engine::GameObject* hit = SceneRefs::Need(lionHit, *this, "lionHit")) hit->setActive(true);
      })
      .appendInterval(kHitSeconds)
      .appendCallback([this] { Landed(); })
      .setId(kSeq)
      .setTarget(&gameObject());
}

void Level220::Landed() {
  ++appleCnt;
  if (engine::GameObject* hit = lionHit.get()) hit->setActive(false);
  // The count is already raised, so the first apple gives index 0 and the third index 2.
  const auto i = static_cast<std::size_t>(appleCnt - 1);
  if (engine::Image* cub = SceneRefs::Need(lionImage, *this, "lionImage"); cub && i < lionSprites.size())
    cub->setSprite(lionSprites[i].name);
  if (appleCnt == kApples) Success();
  PlayLevelClip(*this, appleCrashSound);
}

void Level220::Success() {
  PlayLevelClip(*this, motherLionSound);
  // The id is shared by all falls and timelines, but the count reaches three only after each apple
  // has landed, so no landing is lost. The mother's move starts after this and carries no id.
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  engine::GameObject* mother = SceneRefs::Need(motherLion, *this, "motherLion");
  engine::GameObject* stop = SceneRefs::Need(motherLionTarget, *this, "motherLionTarget");
  if (mother && stop) engine::tween::move(mother->transform(), stop->transform().position(), kMotherSeconds);
  // The mother arrives after 1.5 seconds, which leaves 0.8 before the win at 2.3.
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level220(engine::TypeRegistry& r) {
  r.type<Level220>("Level220")
      .field("appleFallSound", &Level220::appleFallSound)
      .field("appleCrashSound", &Level220::appleCrashSound)
      .field("motherLionSound", &Level220::motherLionSound)
      .field("apple1", &Level220::apple1)
      .field("apple2", &Level220::apple2)
      .field("apple3", &Level220::apple3)
      .field("appleTarget", &Level220::appleTarget)
      .field("lionImage", &Level220::lionImage)
      .field("lionHit", &Level220::lionHit)
      .field("lionSprites", &Level220::lionSprites)
      .field("motherLion", &Level220::motherLion)
      .field("motherLionTarget", &Level220::motherLionTarget)
      .field("appleCnt", &Level220::appleCnt)
      .method("Success", &Level220::Success);
}
