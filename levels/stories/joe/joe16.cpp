/*
 * Runs a tapping round in which aliens and cats rise and sink on random timers. Start records
 * where each item rests and hooks up the taps, then Init puts the items back at rest and begins
 * their cycles. A tapped alien raises the counter in AlienHit, repeated hits on the box uncover
 * alien2, and a tapped cat ends in Res. Win and loss share the over flag, so whichever comes first
 * settles the round.
 */
#include "levels/stories/joe/joe16.h"

#include "core/components/button_trigger.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// One id for the pop tweens of all items lets Init stop them in a single call. The box's bounce
// uses the box itself as its id and is left alone by that call.
constexpr const char* kPops = "asd";
}  // namespace

void Joe16::Start() {
  startPosesAlien.clear();
  startPosesCat.clear();
  for (auto& a : aliens) {
    ButtonTrigger* b = a.get();
    // An empty slot still stores a zero position, so that index i stands for the same item here
    // and in Init.
    startPosesAlien.push_back(b ? b->transform().position() : engine::Vec3{});
    if (b) b->onPress().addListener([this, b] { AlienHit(*b); }, this);
  }
  for (auto& c : cats) {
    ButtonTrigger* b = c.get();
    startPosesCat.push_back(b ? b->transform().position() : engine::Vec3{});
    if (b)
      b->onPress().addListener(
          [this, b] {
            if (over || AllHit()) return;
            Swing(b->gameObject());
            const engine::Vec3 at = b->transform().position();
            Res({at.x, at.y});
          },
          this);
  }
  if (ButtonTrigger* a = SceneRefs::Need(alien2, *this, "alien2")) a->onPress().addListener([this, a] { AlienHit(*a); }, this);
  if (ButtonTrigger* b = SceneRefs::Need(box, *this, "box")) b->onPress().addListener([this] { BoxHit(); }, this);
  Init();
}

void Joe16::Init() {
  counter = 0;
  // Old cycles have to stop before the positions are reset: the pops are relative, and one still
  // under way would shift an item off its rest position.
  engine::tween::TweenSystem::of(context()).kill(kPops);
  for (size_t i = 0; i < aliens.size(); ++i)
    if (ButtonTrigger* a = aliens[i].get()) {
      a->gameObject().setActive(true);
      a->transform().setPosition(startPosesAlien[i]);
      MoveUpAndDown(a->gameObject(), false);
    }
  for (size_t i = 0; i < cats.size(); ++i)
    if (ButtonTrigger* c = cats[i].get()) {
      c->gameObject().setActive(true);
      c->transform().setPosition(startPosesCat[i]);
      MoveUpAndDown(c->gameObject(), true);
    }
}

// Queues one cycle: a random wait, a rise by h, a pause and a fall by h. The two relative moves
// cancel out, so cycles can follow each other without drift. A cycle takes 0.25 + 1 + 0.25 seconds
// plus a wait of 0.5 to 2.5, so 2 to 4 seconds, and each new call draws a new wait.
void Joe16::MoveUpAndDown(engine::GameObject& item, bool isCat) {
  const float h = isCat ? catMaxHeight : alienMaxHeight;
  engine::Transform& t = item.transform();
  // The callback runs seconds later, when the item may be gone, so it holds a handle and checks it
  // instead of keeping the reference.
  engine::Handle<engine::GameObject> again(&item);
  engine::tween::Sequence& s = engine::tween::sequence();
  s.appendInterval(context().random().range(kMinDelay, kMaxDelay));
  s.append(engine::tween::anchorPosY(t, h, kPopSeconds).setRelative().setId(kPops));
  s.appendInterval(kUpSeconds);
  s.append(engine::tween::anchorPosY(t, -h, kPopSeconds).setRelative().setId(kPops));
  // Each phase keeps its own length: no ease over the whole cycle.
  s.setEase(engine::tween::Ease::Linear).setId(kPops).setTarget(&item).onComplete([this, again, isCat] {
    // The cycle goes on for as long as the scene lives, hidden items too.
    if (engine::GameObject* g = again.get()) MoveUpAndDown(*g, isCat);
  });
}

void Joe16::Swing(const engine::GameObject& at) {
  engine::GameObject* hammer = weapon.get();
  if (!hammer) return;
  const engine::Vec3 p = hammer->transform().position();
  hammer->transform().setPosition({at.transform().position().x, p.y, 0});
}

void Joe16::AlienHit(ButtonTrigger& alien) {
  if (over) return;
  Swing(alien.gameObject());
  alien.gameObject().setActive(false);
  StorySound::Play(*this, alienHitSound);
  // The one added is alien2, which is counted apart from the list: with three aliens listed, the
  // fourth hit wins.
  if (++counter != static_cast<int>(aliens.size()) + 1) return;
  over = true;
  StoryEnd::Win(gameObject());
}

void Joe16::BoxHit() {
  ButtonTrigger* b = box.get();
  if (!b) return;
  if (ButtonTrigger* inside = alien2.get()) Swing(inside->gameObject());
  StorySound::Play(*this, boxBounceAudio);
  ++boxHitCount;
  // A bounce still running is finished first. The growth is relative, so starting from a
  // half-grown box would make the next bounce begin from the wrong size.
  engine::tween::TweenSystem::of(context()).kill(b, true);
  auto& bounce = engine::tween::scale(b->transform(), engine::Vec3{kBoxGrow, kBoxGrow, 0}, kPopSeconds)
                     .setRelative()
                     .setLoops(2, engine::tween::LoopType::Yoyo)
                     .setId(b);
  // Only the hit that brings the count to exactly three opens the box. Out and back takes 2 x 0.25
  // seconds, so the box disappears half a second after that hit.
  if (boxHitCount != kBoxHitsToOpen) return;
  StorySound::Play(*this, boxHitAudio, kBoxHitSoundAfter);
  // Open, the alien inside can be hit.
  bounce.onComplete([this] {
    if (ButtonTrigger* gone = box.get()) gone->gameObject().setActive(false);
  });
}

void Joe16::Res(engine::Vec2 pos) {
  if (resetted) return;
  over = true;
  StoryEnd::Reload(resetted, gameObject(), engine::Vec3{pos.x, pos.y, 0});
}

void register_joe16(engine::TypeRegistry& r) {
  r.type<Joe16>("Joe16")
      .field("boxHitAudio", &Joe16::boxHitAudio)
      .field("boxBounceAudio", &Joe16::boxBounceAudio)
      .field("weapon", &Joe16::weapon)
      .field("catMaxHeight", &Joe16::catMaxHeight)
      .field("alienMaxHeight", &Joe16::alienMaxHeight)
      .field("box", &Joe16::box)
      .field("explodeFX", &Joe16::explodeFX)
      .field("boxHitCount", &Joe16::boxHitCount)
      .field("alien2", &Joe16::alien2)
      .field("aliens", &Joe16::aliens)
      .field("cats", &Joe16::cats)
      .field("alienHitSound", &Joe16::alienHitSound)
      .field("counter", &Joe16::counter)
      .field("over", &Joe16::over)
      .field("resetted", &Joe16::resetted);
}
