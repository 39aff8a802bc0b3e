/*
 * Walks the listed zombies towards Joe each frame and settles the level from trigger callbacks.
 * Start wires the callbacks, Update moves and mirrors the zombies, and Fell takes one off the list
 * and counts it. The zombies list is the shared state: a zombie no longer on it neither walks,
 * catches Joe nor counts again. The lid's own contacts with the sewer trigger flip isSewerOpen,
 * which decides whether an entering zombie falls.
 */
#include "levels/stories/joe/joe7.h"

#include <algorithm>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe7::Start() {
  // The figures are drawn by height each frame, after they have moved.
  gameObject().addComponent<CanvasDepthSorter>().items = items;
  TriggerEmitter* j = SceneRefs::Need(joe, *this, "joe");
  if (j) {
    // Update reads Joe's position through this handle; while it is empty no zombie moves.
    joeRT = &j->gameObject();
    j->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // The name alone is not enough: a fallen zombie stays in the scene while it shrinks, and
          // without the list test it could still end the level.
          if (StoryNames::Has(c, "zombie") && Chasing(c.gameObject())) {
            over = true;
            Res();
          }
        },
        this);
    if (auto* drag = j->gameObject().getComponent<DraggableItem>()) {
      drag->DragStartedEvent.addListener(
          [this] {
            // A disabled source is left alone, so drags begun after the win, when Fell has
            // switched it off, stay silent.
            if (engine::AudioSource* s = AS.get(); s && s->enabled() && !s->isPlaying()) s->play();
          },
          this);
      drag->DragEndedEvent.addListener(
          [this] {
            if (engine::AudioSource* s = AS.get(); s && s->isPlaying()) s->stop();
          },
          this);
    }
  }
  if (TriggerEmitter* s = SceneRefs::Need(sewer, *this, "sewer")) {
    s->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "sewerLid")) isSewerOpen = true;
        },
        this);
    // A zombie is tested at the moment it enters, so the lid must have left the trigger before
    // that.
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "sewerLid"))
            isSewerOpen = false;
          else if (isSewerOpen && StoryNames::Has(c, "zombie") && Chasing(c.gameObject()))
            Fell(c.gameObject());
        },
        this);
  }
}

void Joe7::Update() {
  engine::GameObject* j = joeRT.get();
  if (over || !j) return;
  const engine::Vec2 target = j->transform().anchoredPosition();
  const float step = zombieSpeed * context().time().deltaTime;
  for (auto& h : zombies) {
    engine::GameObject* z = h.get();
    if (!z) continue;
    engine::Transform& t = z->transform();
    const engine::Vec2 p = t.anchoredPosition();
    // Normalizing keeps the pace equal at any distance: at 150 units a second, a 0.02 s frame
    // moves a zombie 3 units, near or far.
    t.setAnchoredPosition(p + (target - p).normalized() * step);
    // Facing Joe: mirrored while left of him.
    const float face = t.anchoredPosition().x < target.x ? -1.f : 1.f;
    // Written only when x differs, with y and z kept. A zombie at x = -40 with Joe at 10 gets x =
    // -1.
    if (engine::Vec3 s = t.localScale(); s.x != face) t.setLocalScale({face, s.y, s.z});
  }
}

bool Joe7::Chasing(const engine::GameObject& zombie) const {
  return std::any_of(zombies.begin(), zombies.end(), [&](const auto& h) { return h.get() == &zombie; });
}

void Joe7::Fell(engine::GameObject& zombie) {
  // Off the list before the tween starts: Update sets the x scale of listed zombies and would
  // fight the shrinking.
  std::erase_if(zombies, [&](const auto& h) { return h.get() == &zombie; });
  engine::tween::scale(zombie.transform(), 0, kFallSeconds);
  StorySound::Play(*this, zombieFallAudio);
  // Tested for equality after counting, so the fifth fall wins and a sixth does not win again.
  if (++count != kFallsToWin) return;
  if (engine::AudioSource* s = AS.get()) {
    s->stop();
    s->setEnabled(false);
  }
  if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappySprite.name);
  GameManager::WinGame(transform(), kWinAfter);
}

void Joe7::Res() { StoryEnd::Reload(resetted, gameObject()); }

// joeRT is left out because Start derives it from joe.
void register_joe7(engine::TypeRegistry& r) {
  r.type<Joe7>("Joe7")
      .field("zombieFallAudio", &Joe7::zombieFallAudio)
      .field("zombieSpeed", &Joe7::zombieSpeed)
      .field("zombies", &Joe7::zombies)
      .field("joe", &Joe7::joe)
      .field("sewer", &Joe7::sewer)
      .field("items", &Joe7::items)
      .field("joeFace", &Joe7::joeFace)
      .field("joeHappySprite", &Joe7::joeHappySprite)
      .field("over", &Joe7::over)
      .field("count", &Joe7::count)
      .field("isSewerOpen", &Joe7::isSewerOpen)
      .field("AS", &Joe7::AS)
      .field("resetted", &Joe7::resetted);
}
