/*
 * Drives the walk down the slope frame by frame: Update moves the men along one shared direction
 * and tests them against the edge, and LateUpdate puts them back on the slope line. Mushroom
 * triggers come in through Entered, which fills a place and lets Check decide who stops. The
 * walking face's active flag doubles as a man's state, and over shuts down the triggers, the walk
 * and the slope snap once the level is decided.
 */
#include "levels/stories/captain_mary/captain_mary5.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// The slope: anchored x 53 to 222 runs from y 59 to 108, and on past either end.
float SlopeY(float x) { return ExtensionMethods::Map(x, 53, 222, 59, 108); }
constexpr float kFallSpeed = 300, kFallDrop = 5000;
}  // namespace

// Both men use the direction from guy1 to the edge; if either object is absent, dir keeps the
// value it had.
void CaptainMary5::Start() {
  engine::GameObject* first = SceneRefs::Need(guy1, *this, "guy1");
  engine::GameObject* edge = SceneRefs::Need(guysTarget, *this, "guysTarget");
  if (first && edge)
    dir = (edge->transform().anchoredPosition() - first->transform().anchoredPosition()).normalized();
  for (const engine::Handle<TriggerEmitter>& s : shrooms) {
    TriggerEmitter* shroom = s.get();
    if (!shroom) continue;
    if (auto* drag = shroom->gameObject().getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { StorySound::Play(*this, removeAudio); });
    shroom->OnTriggerEnter2d.addListener(
        [this, s](engine::Collider2D& c) {
          if (TriggerEmitter* e = s.get()) Entered(*e, c);
        },
        this);
  }
}

void CaptainMary5::Entered(TriggerEmitter& shroom, engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "mushroom")) return;
  // Both sides are switched off so that one loose mushroom can't fill two places and one place
  // can't take two mushrooms.
  shroom.setEnabled(false);
  other.setEnabled(false);
  shroom.gameObject().setActive(false);
  if (auto* image = other.gameObject().getComponent<engine::Image>()) image->setEnabled(true);
  AudioManager::PlaySnap();
  Check();
}

// A place counts as filled when its image is enabled. An index past the end of the list counts as
// empty, so a short list keeps the man walking.
bool CaptainMary5::Holds(size_t first) const {
  for (size_t i = first; i < first + 2; ++i) {
    const engine::Image* place = i < mushrooms.size() ? mushrooms[i].get() : nullptr;
    if (!place || !place->enabled()) return false;
  }
  return true;
}

void CaptainMary5::Check() {
  const struct {
    size_t first;
    engine::GameObject *guy, *walking, *stopped;
  } kMen[] = {{0, guy1.get(), guy1Face1.get(), guy1Face2.get()}, {2, guy2.get(), guy2Face1.get(), guy2Face2.get()}};
  for (const auto& m : kMen) {
    if (!Holds(m.first) || !m.guy || !m.walking || !m.stopped) continue;
    if (auto* drag = m.guy->getComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::ReplaceWith(*m.walking, *m.stopped);
  }
  // Victory is read from the stopped faces and not counted, so the order in which the men stop
  // doesn't matter.
  if (guy1Face2 && guy2Face2 && guy1Face2->activeSelf() && guy2Face2->activeSelf()) {
    StorySound::Own(*this, false);
    over = true;
    Win();
  }
}

void CaptainMary5::Update() {
  if (over) return;
  const float step = speed * context().time().deltaTime;
  const struct {
    engine::GameObject *guy, *walking;
  } kMen[] = {{guy1.get(), guy1Face1.get()}, {guy2.get(), guy2Face1.get()}};
  for (const auto& m : kMen)
    if (m.guy && m.walking && m.walking->activeSelf()) {
      engine::Transform& t = m.guy->transform();
      t.setAnchoredPosition(t.anchoredPosition() + dir * step);
    }
  engine::GameObject* edge = guysTarget.get();
  if (!edge) return;
  // Faces play no part in this test, so a man dragged past the edge falls just like one who walked
  // there.
  for (const auto& m : kMen)
    if (m.guy && m.guy->transform().anchoredPosition().x >= edge->transform().anchoredPosition().x) {
      over = true;
      Fall(*m.guy);
    }
}

// Needs over set beforehand, or LateUpdate would pull the man back up to the slope. The drop is
// relative and paced by speed: 5000 units at 300 per second last about 16.7 s, while the endless
// spin adds a full turn each second.
void CaptainMary5::Fall(engine::GameObject& guy) {
  engine::Transform& t = guy.transform();
  engine::tween::anchorPos(t, {0, -kFallDrop}, kFallSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this);
  engine::tween::localRotate(t, {0, 0, -360}, 1, engine::tween::RotateMode::LocalAxisAdd)
      .setLoops(-1, engine::tween::LoopType::Incremental)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this);
  Res(2);
  for (engine::GameObject* g : {guy1.get(), guy2.get()})
    if (auto* drag = g ? g->getComponent<DraggableItem>() : nullptr) drag->Disable();
}

// Derives y from x alone, so walking and dragging both stay on the line: at x 137.5, halfway
// between 53 and 222, y is 83.5.
void CaptainMary5::LateUpdate() {
  if (over) return;
  for (engine::GameObject* g : {guy1.get(), guy2.get()}) {
    if (!g) continue;
    engine::Transform& t = g->transform();
    const engine::Vec2 p = t.anchoredPosition();
    t.setAnchoredPosition({p.x, SlopeY(p.x)});
  }
}

void register_captain_mary5(engine::TypeRegistry& r) {
  r.type<CaptainMary5>("CaptainMary5")
      .base<LevelBase>()
      .field("removeAudio", &CaptainMary5::removeAudio)
      .field("shrooms", &CaptainMary5::shrooms)
      .field("guysTarget", &CaptainMary5::guysTarget)
      .field("guy1", &CaptainMary5::guy1)
      .field("guy2", &CaptainMary5::guy2)
      .field("guy1Face1", &CaptainMary5::guy1Face1)
      .field("guy1Face2", &CaptainMary5::guy1Face2)
      .field("guy2Face1", &CaptainMary5::guy2Face1)
      .field("guy2Face2", &CaptainMary5::guy2Face2)
      .field("face1", &CaptainMary5::face1)
      .field("face2", &CaptainMary5::face2)
      .field("speed", &CaptainMary5::speed)
      .field("mushrooms", &CaptainMary5::mushrooms)
      .field("dir", &CaptainMary5::dir);
}
