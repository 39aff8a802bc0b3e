/*
 * Runs a two-step puzzle from one trigger. Start subscribes SpiderTouched to the spider's trigger
 * and sets the other draggable items to glide back; from then on nothing happens until a collider
 * enters. spiderTurned and over go from false to true once and are not cleared here, and the
 * second step is refused until the first has set its flag.
 */
#include "levels/main/1xx/level148.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level148::Start() {
  LevelDrops::OnEnter(spider, *this, "spider", [this](engine::Collider2D& other) { SpiderTouched(other); });
  otherPoses.clear();
  for (std::size_t i = 0; i < otherItems.size(); ++i) {
    DraggableItem* item = otherItems[i].get();
    if (!item) {
      engine::logError("{}: item {} of otherItems is missing", name(), i);
      // An empty pose stands in for a missing item, so otherPoses stays index for index with
      // otherItems.
      otherPoses.push_back({});
      continue;
    }
    otherPoses.push_back(LevelDrops::GlideBack(*this, *item, kGlideSeconds));
  }
}

void Level148::SpiderTouched(engine::Collider2D& other) {
  TriggerEmitter* s = spider.get();
  if (!s) return;
  if (LevelDrops::Tagged(other, "Enemy") && !spiderTurned) {
    spiderTurned = true;
    if (auto* image = s->getComponent<engine::Image>()) {
      image->setSprite(spiderGreen.name);
      image->setNativeSize();
    }
    PlayLevelClip(*this, spiderTurnAudio);
  } else if (LevelDrops::Tagged(other, "Player") && spiderTurned && !over) {
    // Set before the flight starts, so another entry during its two seconds cannot start a second
    // flight or a second win.
    over = true;
    if (engine::GameObject* before = startBois.get()) before->setActive(false);
    if (engine::GameObject* after = finalBois.get()) after->setActive(true);
    PlayLevelClip(*this, boyFlyAudio);
    // The win waits for the tween's completion, once the boy has reached anchored x 143.
    if (engine::GameObject* flying = SceneRefs::Need(boiFinal, *this, "boiFinal"))
      engine::tween::anchorPosX(flying->transform(), kFlyToX, kFlySeconds).onComplete([this] {
        LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
      });
    s->gameObject().setActive(false);
  }
}

void register_level148(engine::TypeRegistry& r) {
  r.type<Level148>("Level148")
      .field("startBois", &Level148::startBois)
      .field("finalBois", &Level148::finalBois)
      .field("boiFinal", &Level148::boiFinal)
      .field("spider", &Level148::spider)
      .field("spiderGreen", &Level148::spiderGreen)
      .field("otherItems", &Level148::otherItems)
      .field("spiderTurnAudio", &Level148::spiderTurnAudio)
      .field("boyFlyAudio", &Level148::boyFlyAudio);
}
