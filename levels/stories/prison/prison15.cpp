/*
 * A tapped door sends its prisoner through DoorTapped and AtExit to a short timer that takes him
 * out of the level. Meanwhile Update measures the distance from each free cop to each prisoner
 * marked in isRunning and hands a close pair to Spotted, which cuts that path short. The runs
 * carry the level as their tween id and the timer is kept in c, so both can be stopped from there.
 * All doors are off from a tap until the run is settled, so prisoners run one at a time.
 */
#include "levels/stories/prison/prison15.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

namespace {

// The round of each cop: the corners in turn, turning after the first and the third.
constexpr int kRound0[4] = {0, 1, 2, 3}, kRound1[4] = {2, 3, 0, 1};

// Mirrors the cop by negating his x scale, so a second call turns him back.
void Turn(const engine::Handle<engine::GameObject>& cop) {
  if (engine::GameObject* g = cop.get()) {
    engine::Vec3 s = g->transform().localScale();
    g->transform().setLocalScale({-s.x, s.y, s.z});
  }
}

}  // namespace

// The decoy's place is read before he can run, because Spotted sends him back to it.
void Prison15::Start() {
  if (guys.size() > kDecoy)
    if (engine::GameObject* decoy = SceneRefs::Need(guys[kDecoy], *this, "guys")) guyPos = decoy->transform().anchoredPosition();
  // The rounds use corner indices up to 3, so with fewer than four corners or two cops nobody
  // patrols.
  if (cops.size() >= 2 && poses.size() >= 4) {
    if (engine::GameObject* cop = SceneRefs::Need(cops[0], *this, "cops")) s1 = Round(*cop, kRound0);
    if (engine::GameObject* cop = SceneRefs::Need(cops[1], *this, "cops")) s2 = Round(*cop, kRound1);
  }
  // One flag for each prisoner, as Update and the door callbacks index it like guys.
  isRunning.assign(guys.size(), false);
  for (int k = 0; k < static_cast<int>(jailDoors.size()); ++k)
    if (ButtonExtended* d = SceneRefs::Need(jailDoors[k], *this, "jailDoors"))
      d->onPress().addListener([this, k] { DoorTapped(k); }, this);
}

// Builds an endless loop and returns it so that it can be killed later. Cop 0 visits corners 0, 1,
// 2, 3 and cop 1 visits 2, 3, 0, 1; as all legs take the same time, they stay two corners apart.
tw::TweenRef Prison15::Round(engine::GameObject& cop, const int (&corners)[4]) {
  // The turn callbacks run as long as the loop does, so they hold a handle that Turn checks
  // instead of a reference.
  engine::Handle<engine::GameObject> walker(cop);
  tw::Sequence& s = tw::sequence();
  for (int n = 0; n < 4; ++n) {
    engine::GameObject* corner = poses[corners[n]].get();
    // A missing corner is skipped together with the turn that belongs to it.
    if (!corner) continue;
    s.append(tw::anchorPos(cop.transform(), corner->transform().anchoredPosition(), copSpeed).setEase(tw::Ease::Linear));
    if (n == 0 || n == 2) s.appendCallback([walker] { Turn(walker); });
  }
  // Each leg takes just copSpeed seconds.
  s.setTarget(&cop).setEase(tw::Ease::Linear).setLoops(-1);
  return s;
}

// The door's sprite is its state. A missing door, image or sprite list counts as not closed, so
// such a door is not made tappable again.
bool Prison15::DoorClosed(int k) const {
  ButtonExtended* d = jailDoors[k].get();
  auto* image = d ? d->gameObject().getComponent<engine::Image>() : nullptr;
  return image && !jailDoorSprites.empty() && image->sprite() == jailDoorSprites[0].name;
}

void Prison15::SetExit(int sprite) {
  if (engine::Image* exit = door.get(); exit && sprite < static_cast<int>(doorSprites.size()))
    exit->setSprite(doorSprites[sprite].name);
}

// Doors whose prisoner has left still show the open sprite and stay off. The decoy's door needs
// its own test, because it gets the closed sprite back once a cop is locked in.
void Prison15::OpenClosedDoors() {
  for (int k = 0; k < static_cast<int>(jailDoors.size()); ++k) {
    if (k == kDecoy && copInJail >= 0) continue;
    if (ButtonExtended* d = jailDoors[k].get(); d && DoorClosed(k)) d->interactable = true;
  }
}

void Prison15::DoorTapped(int k) {
  if (over || k >= static_cast<int>(guys.size())) return;
  // They come back on in AtExit's timer or when a cop spots the decoy.
  for (const auto& d : jailDoors)
    if (ButtonExtended* b = d.get()) b->interactable = false;
  StorySound::Play(*this, doorOpenAudio);
  if (ButtonExtended* d = jailDoors[k].get(); d && jailDoorSprites.size() > 1)
    if (auto* image = d->gameObject().getComponent<engine::Image>()) image->setSprite(jailDoorSprites[1].name);
  StorySound::Play(*this, moveAudio);
  engine::GameObject* runner = SceneRefs::Need(guys[k], *this, "guys");
  engine::GameObject* out = SceneRefs::Need(guyTarget, *this, "guyTarget");
  if (!runner || !out) return;
  // The id lets Spotted stop the run before AtExit is reached.
  tw::anchorPos(runner->transform(), out->transform().anchoredPosition(), kRunSeconds)
      .setEase(tw::Ease::Linear)
      .setId(this)
      .onComplete([this, k] { AtExit(k); });
  isRunning[k] = true;
  if (engine::Image* exit = door.get()) runner->transform().setSiblingIndex(exit->transform().siblingIndex());
}

// The prisoner stays marked as running for the half second the exit is open, so a cop close enough
// can still spot him there.
void Prison15::AtExit(int k) {
  StorySound::Play(*this, bigDoorAudio);
  SetExit(1);
  c = ExtensionMethods::WaitAndDo(this, kCloseAfter, [this, k] {
    // Spotting prisoner 0 or 1 sets over but does not stop this timer, so a late call has to end
    // here.
    if (over) return;
    SetExit(0);
    StorySound::Play(*this, bigDoorCloseAudio);
    if (engine::GameObject* g = guys[k].get()) g->setActive(false);
    isRunning[k] = false;
    if (k == kDecoy) {
      Res(kDecoyOutFail);
      return;
    }
    OpenClosedDoors();
    // After the first of the two is out, the other is still active and play goes on; the second
    // one wins. The decoy is not asked about. At least two entries in guys are needed.
    engine::GameObject* first = guys[0].get();
    engine::GameObject* second = guys[1].get();
    if ((first && first->activeSelf()) || (second && second->activeSelf())) return;
    over = true;
    s1.kill();
    s2.kill();
    tw::TweenSystem::of(context()).kill(this);
    Win();
  });
}

void Prison15::Update() {
  if (over) return;
  for (int i = 0; i < static_cast<int>(cops.size()); ++i) {
    if (i == copInJail) continue;
    engine::GameObject* cop = cops[i].get();
    if (!cop) continue;
    for (int j = 0; j < static_cast<int>(guys.size()); ++j) {
      engine::GameObject* g = guys[j].get();
      if (!isRunning[j] || !g) continue;
      // Strictly closer than detectDistance counts: at 200, a distance of 199 is spotted and 200
      // is not. Anchored positions are compared, not world ones.
      if (engine::Vec2::distance(cop->transform().anchoredPosition(), g->transform().anchoredPosition()) >=
          detectDistance)
        continue;
      Spotted(i, j);
      if (over) return;
    }
  }
}

// Stops the run in either case, then splits: prisoner 0 or 1 ends the level, while the decoy costs
// this cop his round and play goes on.
void Prison15::Spotted(int i, int j) {
  if (AudioManager* audio = AudioManager::instance(); audio && !moveAudio.empty())
    audio->Stop(engine::AudioSystem::of(context()).clip(moveAudio.name));
  tw::TweenSystem::of(context()).kill(this);
  engine::GameObject* cop = cops[i].get();
  if (j != kDecoy) {
    s1.kill();
    s2.kill();
    over = true;
    // The hop is relative, so it works wherever the cop stands: 30 up and back in 1 second, inside
    // the 1.5 seconds before the fail.
    tw::anchorPosY(cop->transform(), kHop, kHopSeconds).setRelative().setLoops(2, tw::LoopType::Yoyo);
    if (i < static_cast<int>(copDisclaimer.size()))
      if (engine::GameObject* sign = copDisclaimer[i].get()) tw::scale(sign->transform(), 1, kSignSeconds);
    Res(kWinAfterCaught);
    return;
  }
  (i == 0 ? s1 : s2).kill();
  // If the decoy was already at the exit, the pending timer would hide him and fail the level. It
  // would also have closed the exit, so that is done here.
  c.stop();
  SetExit(0);
  StorySound::Play(*this, bigDoorCloseAudio);
  isRunning[kDecoy] = false;
  // The stopped run can no longer turn the other doors back on. The decoy's own door still shows
  // the open sprite and is passed over.
  OpenClosedDoors();
  // Turned only if his x scale is positive, so he ends up negative whichever way he was walking.
  if (cop->transform().localScale().x > 0) Turn(cops[i]);
  engine::GameObject* decoy = guys[kDecoy].get();
  tw::anchorPos(decoy->transform(), guyPos, kBackSeconds);
  // From now on Update skips this cop, even while he is still on his way to the cell.
  copInJail = i;
  engine::GameObject* cell = SceneRefs::Need(copTarget, *this, "copTarget");
  if (!cell) return;
  // The closed sprite returns only on arrival, after both have been moved to the front of their
  // sibling lists.
  tw::anchorPos(cop->transform(), cell->transform().anchoredPosition(), kBackSeconds).onComplete([this, i] {
    if (engine::GameObject* g = guys[kDecoy].get()) g->transform().setAsFirstSibling();
    if (engine::GameObject* jailed = cops[i].get()) jailed->transform().setAsFirstSibling();
    StorySound::Play(*this, doorOpenAudio);
    if (ButtonExtended* d = jailDoors[kDecoy].get(); d && !jailDoorSprites.empty())
      if (auto* image = d->gameObject().getComponent<engine::Image>()) image->setSprite(jailDoorSprites[0].name);
  });
}

// copInJail holds an index into cops, and -1 means that none is locked in. isRunning is left out
// because Start sizes it.
void register_prison15(engine::TypeRegistry& r) {
  r.type<Prison15>("Prison15")
      .base<LevelBase>()
      .field("bigDoorCloseAudio", &Prison15::bigDoorCloseAudio)
      .field("bigDoorAudio", &Prison15::bigDoorAudio)
      .field("moveAudio", &Prison15::moveAudio)
      .field("doorOpenAudio", &Prison15::doorOpenAudio)
      .field("jailDoors", &Prison15::jailDoors)
      .field("jailDoorSprites", &Prison15::jailDoorSprites)
      .field("guys", &Prison15::guys)
      .field("door", &Prison15::door)
      .field("doorSprites", &Prison15::doorSprites)
      .field("guyTarget", &Prison15::guyTarget)
      .field("copTarget", &Prison15::copTarget)
      .field("detectDistance", &Prison15::detectDistance)
      .field("cops", &Prison15::cops)
      .field("copDisclaimer", &Prison15::copDisclaimer)
      .field("poses", &Prison15::poses)
      .field("copSpeed", &Prison15::copSpeed)
      .field("copInJail", &Prison15::copInJail);
}
