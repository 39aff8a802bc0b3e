/*
 * Drives the uncoupling puzzle from one trigger event on the dragged bar. Contact with the bolt
 * ends the heroes' dragging and starts a one-second wait, after which their horizontal positions
 * are compared with minx to choose between win and loss. Nothing checks where they stand before
 * that, so the player has to move them first.
 */
#include "levels/stories/smith_joe2/smith_joe28.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe28::Start() {
  TriggerEmitter* bar = SceneRefs::Need(crow, *this, "crow");
  if (!bar) return;
  if (auto* drag = bar->getComponent<DraggableItem>())
    ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { StorySound::Play(*this, sopaSokAudio); });
  bar->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BarTouches(c); }, this);
}

// Contacts with anything but "vida" are ignored, so the bar may brush past other colliders on its
// way.
void SmithJoe28::BarTouches(engine::Collider2D& other) {
  TriggerEmitter* bar = crow.get();
  if (!bar || !StoryNames::Is(other, "vida")) return;
  bar->setEnabled(false);
  StorySound::Play(*this, gevsetmeAudio);
  // Dragging ends here, a second before Uncoupled reads the positions, so the player can't pull a
  // hero across once the bolt is loose.
  for (const auto& hero : {agent, joe})
    if (engine::GameObject* h = hero.get())
      if (auto* drag = h->getComponent<DraggableItem>()) drag->Disable();
  // Relative and speed-based: 5000 units down at 200 a second lasts 25 seconds, so the bolt is
  // still falling when Uncoupled runs.
  engine::tween::anchorPosY(other.transform(), -5000, 200)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear);
  ExtensionMethods::WaitAndDo(this, 1, [this] { Uncoupled(); });
}

void SmithJoe28::Uncoupled() {
  StorySound::Play(*this, kilitOpenAudio);
  engine::GameObject* rear = SceneRefs::Need(vagon2, *this, "vagon2");
  if (rear)
    engine::tween::anchorPosX(rear->transform(), -5000, vagon2Speed)
        .setRelative()
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear);
  bool allAboard = true;
  for (const auto& hero : {agent, joe}) {
    engine::GameObject* h = hero.get();
    // With minx at 317 a hero at 316 stays behind and one at 317 is aboard. A missing hero is
    // passed over and so can't cause a loss.
    if (!h || h->transform().anchoredPosition().x >= minx) continue;
    allAboard = false;
    // Whoever is left behind rolls away with the rear wagon.
    if (rear) h->transform().setParent(&rear->transform(), true);
  }
  if (allAboard) {
    for (const auto& f : face1)
      if (engine::GameObject* g = f.get()) g->setActive(false);
    for (const auto& f : face2)
      if (engine::GameObject* g = f.get()) g->setActive(true);
    Win();
  } else {
    Res(3);
  }
}

void register_smith_joe28(engine::TypeRegistry& r) {
  r.type<SmithJoe28>("SmithJoe28")
      .base<LevelBase>()
      .field("kilitOpenAudio", &SmithJoe28::kilitOpenAudio)
      .field("gevsetmeAudio", &SmithJoe28::gevsetmeAudio)
      .field("sopaSokAudio", &SmithJoe28::sopaSokAudio)
      .field("agent", &SmithJoe28::agent)
      .field("joe", &SmithJoe28::joe)
      .field("minx", &SmithJoe28::minx)
      .field("crow", &SmithJoe28::crow)
      .field("vagon2", &SmithJoe28::vagon2)
      .field("vagon2Speed", &SmithJoe28::vagon2Speed)
      .field("face1", &SmithJoe28::face1)
      .field("face2", &SmithJoe28::face2);
}
