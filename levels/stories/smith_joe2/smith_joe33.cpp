/*
 * Races a zombie walk against a bucket that must be filled and then emptied. Start sets up both,
 * BucketTouches takes the bucket through its two steps, and Poured runs a second after the pour to
 * stop the walk and win. An arriving zombie sets over, which shuts out the later steps.
 */
#include "levels/stories/smith_joe2/smith_joe33.h"

#include "core/components/draggable_item.h"
#include "core/components/follow_rect_transform.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

// Unset entries are skipped. Start and Poured each build this list and use it as the tween id, so
// zombies must hold the same images both times for the kill to match the walk.
std::vector<engine::Image*> SmithJoe33::Zombies() const {
  std::vector<engine::Image*> out;
  for (const auto& z : zombies)
    if (engine::Image* image = z.get()) out.push_back(image);
  return out;
}

void SmithJoe33::Start() {
  engine::Image* lead = zombies.size() > 3 ? zombies[3].get() : nullptr;
  engine::GameObject* goal = SceneRefs::Need(zombie3Target, *this, "zombie3Target");
  if (lead && goal) {
    // Entry 3 sets the distance and the other walkers share it, which keeps their spacing. With
    // entry 3 at x 500 and the target at -100, a zombie at 700 moves by -600 and stops at 100.
    const engine::Vec2 walk = goal->transform().anchoredPosition() - lead->transform().anchoredPosition();
    const std::vector<engine::Image*> walkers = Zombies();
    for (engine::Image* z : walkers)
      engine::tween::anchorPos(z->transform(), walk, zombieSPeed)
          .setRelative()
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear)
          .setId(walkers)
          .onComplete([this] {
            // The walkers cover equal distances at equal speed and so finish together; only the
            // first arrival may call Res.
            if (over) return;
            over = true;
            Res(0);
          });
  } else {
    engine::logError("{}: zombies needs four entries and zombie3Target", name());
  }
  TriggerEmitter* b = SceneRefs::Need(bucket, *this, "bucket");
  if (!b) return;
  b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BucketTouches(c); }, this);
  if (auto* drag = b->getComponent<DraggableItem>())
    ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [b] {
      // Taken off its hook, it stops following it.
      if (auto* follow = b->getComponent<FollowRectTransform>()) follow->setEnabled(false);
    });
}

void SmithJoe33::BucketTouches(engine::Collider2D& other) {
  TriggerEmitter* b = bucket.get();
  auto* image = b ? b->getComponent<engine::Image>() : nullptr;
  if (over || !image) return;
  // The sprite itself records whether the bucket is full, so setting bucket2 on it anywhere else
  // would count as filling it.
  const bool full = image->sprite() == bucket2.name;
  if (StoryNames::Is(other, "sewerTrig") && !full) {
    StorySound::Play(*this, bounceAudio);
    // Two yoyo loops grow the bucket to 1.15 and bring it back, 0.4 seconds in all.
    engine::tween::scale(b->transform(), 1.15f, 0.2f).setLoops(2, engine::tween::LoopType::Yoyo);
    if (engine::GameObject* empty = bucketB.get()) empty->setActive(false);
    image->setSprite(bucket2.name);
    // The full bucket's sprite may differ in size from the empty one's.
    image->setNativeSize();
  } else if (StoryNames::Is(other, "headTrig") && full) {
    StorySound::Play(*this, dropWaterAudio);
    if (engine::GameObject* pouring = bucketDropping.get()) ExtensionMethods::ReplaceWith(b->gameObject(), *pouring);
    ExtensionMethods::WaitAndDo(this, 1, [this] { Poured(); });
  }
}

void SmithJoe33::Poured() {
  // A zombie may have arrived while the water poured.
  if (over) return;
  if (engine::GameObject* pouring = bucketDropping.get()) pouring->setActive(false);
  if (engine::GameObject* water = drop.get()) water->setActive(true);
  if (engine::Image* j = joe.get()) j->setSprite(joe2.name);
  const std::vector<engine::Image*> walkers = Zombies();
  // The walk has to stop before Win, or a zombie reaching its goal would still call Res.
  engine::tween::TweenSystem::of(context()).kill(walkers);
  for (engine::Image* z : walkers) {
    z->setSprite(zombies2.name);
    z->setNativeSize();
  }
  StorySound::Play(*this, kalpAudio);
  for (const auto& h : hearts)
    if (engine::GameObject* heart = h.get()) heart->setActive(true);
  Win();
}

// Scenes fill the fields by these strings, so the spelling of zombieSPeed has to stay as it is.
void register_smith_joe33(engine::TypeRegistry& r) {
  r.type<SmithJoe33>("SmithJoe33")
      .base<LevelBase>()
      .field("kalpAudio", &SmithJoe33::kalpAudio)
      .field("dropWaterAudio", &SmithJoe33::dropWaterAudio)
      .field("bounceAudio", &SmithJoe33::bounceAudio)
      .field("zombies", &SmithJoe33::zombies)
      .field("zombies2", &SmithJoe33::zombies2)
      .field("zombie3Target", &SmithJoe33::zombie3Target)
      .field("hearts", &SmithJoe33::hearts)
      .field("joe", &SmithJoe33::joe)
      .field("joe2", &SmithJoe33::joe2)
      .field("bucket", &SmithJoe33::bucket)
      .field("bucket2", &SmithJoe33::bucket2)
      .field("bucketB", &SmithJoe33::bucketB)
      .field("bucketDropping", &SmithJoe33::bucketDropping)
      .field("drop", &SmithJoe33::drop)
      .field("zombieSPeed", &SmithJoe33::zombieSPeed);
}
