/*
 * Plays a short chain of drags that ends with Dracula fainting. Start hooks one-time sounds and
 * the sock change to the first drags, and sets a timer that sends Eddie away independently of the
 * player. The socks' trigger leads to Touched, which swaps Dracula's face, tips him over and wins
 * when the fall is done. The active flag of draculaFace1 is the state that tells whether he is
 * still standing.
 */
#include "levels/stories/smith_joe/smith_joe9.h"

#include "core/components/draggable_item.h"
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
#include "levels/stories/smith_joe/shared/facing.h"

namespace {

void showAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown) {
  for (const auto& o : objects)
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}

}  // namespace

void SmithJoe9::Start() {
  if (DraggableItem* s = SceneRefs::Need(shoes, *this, "shoes"))
    ExtensionMethods::AddListenerOnce(s->DragStartedEvent, [this] { StorySound::Play(*this, shoesOffAudio); });
  // Set before the socks are looked up, because a missing socks handle returns early and Eddie
  // should leave all the same.
  ExtensionMethods::WaitAndDo(this, kEddieLeavesAfter, [this] { EddieLeaves(); });
  TriggerEmitter* s = SceneRefs::Need(socks, *this, "socks");
  if (!s) return;
  s->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
  if (auto* drag = s->gameObject().getComponent<DraggableItem>())
    ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { SocksOff(); });
}

void SmithJoe9::EddieLeaves() {
  engine::GameObject* e = SceneRefs::Need(eddie, *this, "eddie");
  if (!e) return;
  Facing::TurnRound(e->transform());
  // With the speed-based setting the third argument is a speed, not a duration: from x = 0 to 5000
  // at 150 takes about 33 seconds. The target is an absolute anchored x, so the time depends on
  // where he starts.
  engine::tween::anchorPosX(e->transform(), 5000, kEddieSpeed).setSpeedBased().setTarget(this);
}

void SmithJoe9::SocksOff() {
  TriggerEmitter* s = socks.get();
  if (!s) return;
  StorySound::Play(*this, socksOffAudio);
  // Only the image is switched off. The object has to stay active because it carries the drag and
  // the trigger that Touched depends on.
  if (auto* image = s->gameObject().getComponent<engine::Image>()) image->setEnabled(false);
  showAll(socksInner, true);
}

// Takes the trigger contact as the faint, provided that the socks and both faces are there.
void SmithJoe9::Touched(engine::Collider2D& other) {
  TriggerEmitter* s = socks.get();
  engine::GameObject* from = draculaFace1.get();
  engine::GameObject* to = draculaFace2.get();
  // Only while he still stands: he faints once.
  if (!s || !from || !to || !from->activeSelf() || !StoryNames::Is(other, "dracula")) return;
  s->setEnabled(false);
  // This has to come before the fall, because the guard above reads the first face's active flag
  // and a later contact must find it changed.
  ExtensionMethods::ReplaceWith(*from, *to);
  StorySound::Play(*this, fallAudio);
  // What tips over is the object that was touched, so the collider named "dracula" must sit on the
  // body that is meant to fall.
  engine::tween::rotate(other.transform(), {0, 0, 90}, 1.5f)
      .setEase(engine::tween::Ease::InCirc)
      .setTarget(this)
      .onComplete([this] {
        StorySound::Play(*this, hitFloorAudio);
        showAll(face1, false);
        showAll(face2, true);
        // Winning from the tween's end gives the fall its full 1.5 before the level closes.
        Win();
      });
}

void register_smith_joe9(engine::TypeRegistry& r) {
  r.type<SmithJoe9>("SmithJoe9")
      .base<LevelBase>()
      .field("hitFloorAudio", &SmithJoe9::hitFloorAudio)
      .field("fallAudio", &SmithJoe9::fallAudio)
      .field("socksOffAudio", &SmithJoe9::socksOffAudio)
      .field("shoesOffAudio", &SmithJoe9::shoesOffAudio)
      .field("shoes", &SmithJoe9::shoes)
      .field("socks", &SmithJoe9::socks)
      .field("socksVisuals", &SmithJoe9::socksVisuals)
      .field("eddie", &SmithJoe9::eddie)
      .field("draculaFace1", &SmithJoe9::draculaFace1)
      .field("draculaFace2", &SmithJoe9::draculaFace2)
      .field("face1", &SmithJoe9::face1)
      .field("face2", &SmithJoe9::face2)
      .field("socksInner", &SmithJoe9::socksInner);
}
