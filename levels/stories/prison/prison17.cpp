/*
 * Drives a timed chain of events from one integer, stage. The gun's trigger listener, added in
 * Start, raises stage from 0 to 1 and then to 2, while AfterHit, run by a timer, either puts it
 * back to 0 or begins the ending. From there Fight and WalkOut follow through further waits, and
 * the end of the first walker's path calls Win. Steps look their handles up again when they run,
 * because time has passed since they were scheduled.
 */
#include "levels/stories/prison/prison17.h"

#include <algorithm>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_component.h"
#include "levels/stories/shared/story_drops.h"
#include "levels/stories/prison/shared/show_all.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison17::Start() {
  for (const auto& p : poses)
    if (engine::GameObject* g = p.get()) poses2.push_back(engine::Vec3(g->transform().anchoredPosition()));
  if (TriggerEmitter* g = SceneRefs::Need(gun, *this, "gun"))
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { GunTouches(other); }, this);
}

void Prison17::ShowFace(int from, int to) {
  // The list must reach past the larger index: ShowFace(1, 2) needs three faces, as a size of 2
  // fails the test against 2. A shorter list leaves the face alone and the rest of the calling
  // step still runs.
  if (static_cast<int>(copFaces.size()) <= std::max(from, to)) return;
  if (copFaces[from] && copFaces[to]) ExtensionMethods::ReplaceWith(*copFaces[from], *copFaces[to]);
}

void Prison17::GunTouches(const engine::Collider2D& other) {
  // Touching cop1 counts at stage 0 alone, so repeated touches during the wait can't start a
  // second AfterHit timer.
  if (stage == 0 && StoryNames::Is(other, "cop1")) {
    stage = 1;
    ShowFace(0, 1);
    StorySound::Play(*this, hitAudio);
    StorySound::Play(*this, yellAudio);
    for (auto* shake : tw::TweenComponent::findById(context(), "cop1")) shake->restart();
    // The wait holds a handle and not the reference, so AfterHit is skipped if the cop no longer
    // exists when it ends.
    engine::Handle<engine::GameObject> cop1(other.gameObject());
    ExtensionMethods::WaitAndDo(this, kToCalm, [this, cop1] {
      if (engine::GameObject* c = cop1.get()) AfterHit(*c);
    });
    return;
  }
  // This has to happen before AfterHit runs. A touch 0.6 s after the hit sets stage to 2, AfterHit
  // finds it at 1 s, Fight runs at 2 s and WalkOut at 3 s.
  if (stage == 1 && StoryNames::Is(other, "cop2")) {
    stage = 2;
    if (TriggerEmitter* g = gun.get(); g && gun2) StoryDrops::Snap(g->gameObject(), *gun2);
  }
}

void Prison17::AfterHit(engine::GameObject& cop1) {
  // Stage 1 here means cop2 was not reached in time; going back to 0 lets the next touch of cop1
  // start over.
  if (stage != 2) {
    stage = 0;
    cop1.transform().setLocalScale({1, 1, 1});
    ShowFace(1, 0);
    return;
  }
  cop1.transform().setLocalScale({-1, 1, 1});
  ShowFace(1, 2);
  ExtensionMethods::WaitAndDo(this, kToFight, [this] { Fight(); });
}

void Prison17::Fight() {
  ShowAll(cops, false);
  if (engine::GameObject* f = fight.get()) f->setActive(true);
  StorySound::Play(*this, fightAudio);
  ExtensionMethods::WaitAndDo(this, kToWalk, [this] { WalkOut(); });
}

void Prison17::WalkOut() {
  ShowAll(faces1, false);
  ShowAll(faces2, true);
  if (poses.size() < 3) return;
  engine::GameObject* p0 = poses[0].get();
  engine::GameObject* p1 = poses[1].get();
  engine::GameObject* p2 = poses[2].get();
  if (!p0 || !p1 || !p2) return;
  // The corner points are read once and compared with the walkers' own anchored positions, so
  // poses and guys must be measured from the same reference.
  const engine::Vec2 a = p0->transform().anchoredPosition(), b = p1->transform().anchoredPosition(),
                     c = p2->transform().anchoredPosition();
  for (int i = 0; i < static_cast<int>(guys.size()); ++i) {
    engine::GameObject* g = guys[i].get();
    if (!g) continue;
    engine::Transform& t = g->transform();
    engine::Handle<engine::GameObject> walker(*g);
    tw::Sequence& s = tw::sequence();
    // Each duration is distance over speed, which keeps the pace even on legs of different length:
    // 300 units at speed 150 take 2 s. The speed must therefore be above zero.
    s.append(tw::anchorPos(t, a, engine::Vec2::distance(t.anchoredPosition(), a) / speed).setEase(tw::Ease::Linear))
        .append(tw::anchorPos(t, b, engine::Vec2::distance(a, b) / speed).setEase(tw::Ease::Linear))
        .appendCallback([walker] {
          if (engine::GameObject* w = walker.get()) w->transform().setAsFirstSibling();
        })
        .append(tw::anchorPos(t, c, engine::Vec2::distance(b, c) / speed).setEase(tw::Ease::Linear))
        .setEase(tw::Ease::Linear)  // each leg at the walking speed
        .setDelay(static_cast<float>(i) * kBetween)
        .setTarget(g);
    // The first walker's arrival is the win; the one behind him set off 0.33 s later and may still
    // be walking.
    if (i == 0) s.onComplete([this] { Win(); });
  }
}

void register_prison17(engine::TypeRegistry& r) {
  r.type<Prison17>("Prison17")
      .base<LevelBase>()
      .field("fightAudio", &Prison17::fightAudio)
      .field("yellAudio", &Prison17::yellAudio)
      .field("hitAudio", &Prison17::hitAudio)
      .field("faces1", &Prison17::faces1)
      .field("faces2", &Prison17::faces2)
      .field("speed", &Prison17::speed)
      .field("gun", &Prison17::gun)
      .field("gun2", &Prison17::gun2)
      .field("copFaces", &Prison17::copFaces)
      .field("cops", &Prison17::cops)
      .field("fight", &Prison17::fight)
      .field("stage", &Prison17::stage)
      .field("guys", &Prison17::guys)
      .field("poses", &Prison17::poses);
}
