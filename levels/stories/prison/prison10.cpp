/*
 * Runs a chain of steps in which each opens the next. Swiping the lid raises it and then enables
 * the towels, each towel swiped raises count, and the full count lets Andy's contact with his
 * trigger start the ending. The ending is a nest of tween callbacks: lid down, man walking, truck
 * driving, then Win.
 */
#include "levels/stories/prison/prison10.h"

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

namespace {

// Changes touch handling only: the image stays visible, and an object without an Image is left
// alone.
void CatchTouches(engine::GameObject& g, bool on) {
  if (auto* image = g.getComponent<engine::Image>()) image->setRaycastTarget(on);
}

}  // namespace

void Prison10::Start() {
  // Listens for staying, not entering, so Andy may already be in place when the last towel is
  // swiped.
  if (TriggerEmitter* a = SceneRefs::Need(andy, *this, "andy"))
    a->OnTriggerStay2d.addListener([this](engine::Collider2D& other) { AndyOver(other); }, this);
  if (SwipeableItem* lid = SceneRefs::Need(kapak, *this, "kapak"))
    ExtensionMethods::AddListenerOnce(lid->onSwiped, [this] { LidSwiped(); });
  for (const auto& p : pillows)
    if (SwipeableItem* towel = SceneRefs::Need(p, *this, "pillows"))
      ExtensionMethods::AddListenerOnce(towel->onSwiped, [this, towel] { TowelSwiped(*towel); });
}

void Prison10::LidSwiped() {
  SwipeableItem* lid = kapak.get();
  if (!lid) return;
  StorySound::Play(*this, openKapakAudio);
  CatchTouches(lid->gameObject(), false);
  // Relative to where the lid stands, so a second call would raise it another 150; AndyOver later
  // takes off the same amount. The towels are enabled only once the lid is fully up.
  tw::anchorPosY(lid->transform(), kLidRise, kLidSeconds).setRelative().onComplete([this] {
    for (const auto& p : pillows)
      if (SwipeableItem* towel = p.get()) towel->setEnabled(true);
  });
}

void Prison10::TowelSwiped(SwipeableItem& towel) {
  // Counted at the swipe, not at the end of the flight, so Andy can go in while the last towel is
  // still moving.
  ++count;
  StorySound::Play(*this, havluAudio);
  CatchTouches(towel.gameObject(), false);
  // Out of its old parent first, so that the sibling order set after the throw is among this
  // object's own children.
  towel.transform().setParent(&transform(), true);
  // Only the swipe's direction matters: a holdVec of (3, 4) becomes (0.6, 0.8) and throws the
  // towel by (90, 120), a length of 150.
  engine::Vec2 away = towel.holdVec.normalized() * kThrow;
  // The callback runs 0.75 s later and looks the towel up again through the handle, since the
  // object may be gone by then. As first sibling it is drawn behind the others.
  engine::Handle<engine::GameObject> thrown(towel.gameObject());
  tw::anchorPos(towel.transform(), away, kThrowSeconds).setRelative().onComplete([thrown] {
    if (engine::GameObject* t = thrown.get()) t->transform().setAsFirstSibling();
  });
}

void Prison10::AndyOver(const engine::Collider2D& other) {
  // With fewer than four towels out nothing changes, so the next contact simply tries again.
  if (count != kTowels || !StoryNames::Is(other, "andyTrig")) return;
  TriggerEmitter* a = andy.get();
  SwipeableItem* lid = kapak.get();
  if (!a || !lid) return;
  // Switched off before anything else, since repeated stay events would otherwise start the ending
  // again.
  a->setEnabled(false);
  // The parent comes before the index, because a sibling index counts within one parent and the
  // lid's index would mean nothing in another.
  a->transform().setParent(lid->transform().parent(), true);
  a->transform().setSiblingIndex(lid->transform().siblingIndex());
  // Dragging stops so that the hand does not pull against the tweens below.
  if (auto* drag = a->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
  // Shrinking, moving and the lid's closing take one second each and start together, so Andy has
  // vanished when the lid is down.
  tw::scale(a->transform(), 0, kInSeconds);
  tw::move(a->transform(), other.transform().position(), kInSeconds);
  StorySound::Play(*this, goInAudio);
  StorySound::Play(*this, closeKapakAudio, kCloseSoundAfter);
  tw::anchorPosY(lid->transform(), -kLidRise, kLidSeconds).setRelative().onComplete([this] {
    engine::GameObject* man = SceneRefs::Need(guy, *this, "guy");
    engine::GameObject* out = SceneRefs::Need(guyTarget, *this, "guyTarget");
    if (!man || !out) return;
    tw::anchorPos(man->transform(), out->transform().anchoredPosition(), kPushSeconds)
        .setEase(tw::Ease::Linear)
        .onComplete([this] {
          engine::GameObject* truck = SceneRefs::Need(car, *this, "car");
          engine::GameObject* road = SceneRefs::Need(carTarget, *this, "carTarget");
          if (truck && road)
            tw::move(truck->transform(), road->transform().position(), kDriveSeconds)
                .setEase(tw::Ease::Linear)
                .setDelay(kDriveDelay);
          // Called even without a truck. The drive ends 0.75 + 1.5 = 2.25 s after this point,
          // within the 2.5 s of kWinAfter.
          Win(nullptr, kWinAfter);
        });
  });
}

void register_prison10(engine::TypeRegistry& r) {
  r.type<Prison10>("Prison10")
      .base<LevelBase>()
      .field("closeKapakAudio", &Prison10::closeKapakAudio)
      .field("goInAudio", &Prison10::goInAudio)
      .field("havluAudio", &Prison10::havluAudio)
      .field("openKapakAudio", &Prison10::openKapakAudio)
      .field("guy", &Prison10::guy)
      .field("guyTarget", &Prison10::guyTarget)
      .field("andy", &Prison10::andy)
      .field("kapak", &Prison10::kapak)
      .field("pillows", &Prison10::pillows)
      .field("count", &Prison10::count)
      .field("car", &Prison10::car)
      .field("carTarget", &Prison10::carTarget);
}
