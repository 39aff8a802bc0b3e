/*
 * Runs a chain that starts with the sun touching ice and ends with Betty beamed up. Start sets
 * everything in animItems bobbing, and each Melt sinks one piece and raises the water to the next
 * level. The end of a water rise calls UfoCheck, which brings the UFO after the second melt, and
 * its arrival calls BeamUp. Tweens carry their object as id so that a later step can kill them
 * before moving the same object.
 */
#include "levels/stories/betty/betty18.h"

#include <algorithm>

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty18::Start() {
  // One water level for each piece of ice, or the level stays still.
  const auto ices = std::count_if(animItems.begin(), animItems.end(), [](const auto& h) {
    // The handle is tested before it is dereferenced, so empty entries simply do not count as ice.
    return h && StoryNames::Has(*h, "ice");
  });
  if (static_cast<size_t>(ices) != waterLevels.size()) {
    engine::logError("{}: {} pieces of ice but {} water levels", name(), ices, waterLevels.size());
    return;
  }
  engine::Random& random = context().random();
  // Random durations and starting points keep the pieces from bobbing in step. The id is the item
  // itself, which is how Melt finds this endless tween.
  for (const auto& h : animItems)
    if (engine::GameObject* item = h.get())
      engine::tween::anchorPosY(item->transform(), -20, random.range(1.f, 1.5f))
          .setRelative()
          .setEase(Ease::InOutSine)
          .setLoops(-1, LoopType::Yoyo)
          .setId(item)
          .goTo(random.range(0.f, 1.f), true);
  if (TriggerEmitter* s = SceneRefs::Need(sun, *this, "sun"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Melt(c); }, this);
}

void Betty18::Melt(engine::Collider2D& ice) {
  // The test on count also keeps the index into waterLevels below in range.
  if (!StoryNames::Has(ice, "ice") || count >= static_cast<int>(waterLevels.size())) return;
  // With its collider off, a melted piece cannot touch the sun again and be counted twice.
  ice.setEnabled(false);
  StorySound::Play(*this, meltAudio);
  engine::GameObject& piece = ice.gameObject();
  engine::tween::TweenSystem& tweens = engine::tween::TweenSystem::of(context());
  // The bobbing never ends by itself and would go on writing the same y as the sinking tween.
  tweens.kill(&piece);
  // The move is relative, so a piece with a sizeDelta y of 100 ends 100 below where its bobbing
  // stopped.
  engine::tween::anchorPosY(piece.transform(), -piece.transform().sizeDelta().y, 2.5f).setRelative();
  if (engine::GameObject* w = SceneRefs::Need(water, *this, "water")) {
    tweens.kill(w);  // the water of an earlier melt never completes
    // count still holds the number of earlier melts here, so the first melt takes waterLevels[0]
    // and the second waterLevels[1].
    engine::tween::anchorPosY(w->transform(), waterLevels[static_cast<size_t>(count)], 2.5f)
        .setEase(Ease::OutBack)
        .setId(w)
        .onComplete([this] { UfoCheck(); });
  }
  ++count;
}

// By the time a rise completes, Melt has already raised count, so the end of the second rise sees
// 2. The flag over is set only once both the UFO and its target are found, and it keeps the
// arrival from starting again.
void Betty18::UfoCheck() {
  if (over || count != kMeltsForUfo) return;
  engine::GameObject* u = SceneRefs::Need(ufo, *this, "ufo");
  engine::GameObject* above = SceneRefs::Need(ufoTarget, *this, "ufoTarget");
  if (!u || !above) return;
  over = true;
  StorySound::Play(*this, ufoComeAudio);
  engine::tween::anchorPos(u->transform(), above->transform().anchoredPosition(), 1)
      .setEase(Ease::OutBack, 1.4f)
      .onComplete([this] { BeamUp(); });
}

void Betty18::BeamUp() {
  engine::Image* beam = light.get();
  // Two yoyo loops of 0.75 seconds turn the beam opaque white and back, 1.5 seconds in all.
  if (beam) engine::tween::color(*beam, {1, 1, 1, 1}, 0.75f).setLoops(2, LoopType::Yoyo);
  StorySound::Play(*this, bettyTeleportAudio);
  if (engine::GameObject* her = betty.get(); her && beam) {
    engine::Transform& t = her->transform();
    constexpr float kAfter = 0.5f, kBeam = 1.5f;
    engine::tween::scale(t, 0, kBeam).setDelay(kAfter);
    // Betty is drawn to the beam's world position while she shrinks over the same delay and
    // duration. The UFO leaves when this move completes, 0.5 + 1.5 = 2 seconds after the beam
    // starts.
    engine::tween::move(t, beam->transform().position(), kBeam).setDelay(kAfter).onComplete([this] {
      engine::GameObject* u = ufo.get();
      engine::GameObject* away = ufoTarget2.get();
      if (!u || !away) return;
      engine::tween::anchorPos(u->transform(), away->transform().anchoredPosition(), 1).setEase(Ease::InBack, 1.2f);
      StorySound::Play(*this, ufoLeaveAudio);
    });
    engine::tween::rotate(t, {0, 0, -360}, 0.75f, engine::tween::RotateMode::WorldAxisAdd)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Restart)
        .setDelay(kAfter);
  }
  // This stands outside the block above, so the level is won even when Betty or the beam is not
  // set.
  Win(nullptr, 2.5f);
}

void register_betty18(engine::TypeRegistry& r) {
  r.type<Betty18>("Betty18")
      .base<LevelBase>()
      .field("ufoLeaveAudio", &Betty18::ufoLeaveAudio)
      .field("bettyTeleportAudio", &Betty18::bettyTeleportAudio)
      .field("ufoComeAudio", &Betty18::ufoComeAudio)
      .field("meltAudio", &Betty18::meltAudio)
      .field("count", &Betty18::count)
      .field("waterLevels", &Betty18::waterLevels)
      .field("sun", &Betty18::sun)
      .field("water", &Betty18::water)
      .field("animItems", &Betty18::animItems)
      .field("ufo", &Betty18::ufo)
      .field("ufoTarget", &Betty18::ufoTarget)
      .field("ufoTarget2", &Betty18::ufoTarget2)
      .field("light", &Betty18::light)
      .field("betty", &Betty18::betty);
}
