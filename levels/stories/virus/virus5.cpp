/*
 * Makes eating a matter of order: the antidote's trigger reports to Touched, which compares the
 * number in the virus's name with count and passes on to Eat or Swallowed. Eat advances count and
 * dead together, and the fourth virus wins once the growth tween ends. Swallowed ends in Restore,
 * which resets those fields, the scales and the antidote so that play goes on in the same scene.
 */
#include "levels/stories/virus/virus5.h"

#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// The antidote's scale after each virus, and how long it grows.
constexpr float kGrownTo[] = {0.7f, 1, 1.3f, 1.6f};
constexpr float kGrowFor[] = {0.7f, 1, 1, 1};
}  // namespace

void Virus5::Start() {
  for (auto& m : microbes) {
    engine::GameObject* g = m.get();
    if (!g) continue;
    // The relative yoyo moves a virus 25 units and back without end; the random delay of up to a
    // second keeps them from bobbing in step.
    engine::tween::anchorPosY(g->transform(), kBob, kBobSeconds)
        .setRelative()
        .setEase(engine::tween::Ease::InOutQuad)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(*g)
        .setDelay(context().random().range(0.0f, 1.0f));
  }
  TriggerEmitter* a = SceneRefs::Need(antidote, *this, "antidote");
  if (!a) return;
  antidotePos = a->transform().anchoredPosition();
  a->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c.gameObject()); }, this);
}

void Virus5::Touched(engine::GameObject& virus) {
  const std::string& name = virus.name();
  for (int n = 1; n <= 4; ++n) {
    // Names other than virus1 to virus4 match no pass of the loop and are ignored.
    if (name != "virus" + std::to_string(n)) continue;
    // An eaten virus may still be touched while it shrinks. Without this check virus1, touched
    // again at count 1, would fail the test 1 == 0 and swallow the antidote.
    if (dead[static_cast<size_t>(n - 1)]) return;
    if (count == n - 1)
      Eat(n, virus);
    else
      Swallowed(virus);
    return;
  }
}

void Virus5::Eat(int n, engine::GameObject& virus) {
  TriggerEmitter* a = antidote.get();
  if (!a) return;
  count = n;
  dead[static_cast<size_t>(n - 1)] = true;
  StorySound::Play(*this, eatAudio);
  engine::tween::scale(virus.transform(), 0, kShrink).setEase(engine::tween::Ease::InBack);
  const auto i = static_cast<size_t>(n - 1);
  auto& grow = engine::tween::scale(a->transform(), kGrownTo[i], kGrowFor[i]).setEase(engine::tween::Ease::OutBack);
  if (n == 4) grow.setTarget(this).onComplete([this] { GameManager::WinGame(transform(), kWinAfter); });
}

void Virus5::Swallowed(engine::GameObject& virus) {
  TriggerEmitter* a = antidote.get();
  if (!a) return;
  SetDrag(false);
  engine::tween::move(a->transform(), virus.transform().position(), kSwallow);
  // Both tweens last 1 second, so the antidote vanishes as it arrives, and the failure waits for
  // that.
  engine::tween::scale(a->transform(), 0, kSwallow).setTarget(this).onComplete([this] {
    StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Restore(); });
  });
}

void Virus5::Restore() {
  if (TriggerEmitter* a = antidote.get()) {
    // Swallowing left this scale at 0, and eaten viruses have shrunk to 0 as well, so both are set
    // back here.
    a->transform().setLocalScale({kStartScale, kStartScale, kStartScale});
    SetDrag(true);
    a->transform().setAnchoredPosition(antidotePos);
  }
  dead = {};
  for (auto& m : microbes)
    if (engine::GameObject* g = m.get()) g->transform().setLocalScale({1, 1, 1});
  count = 0;
}

void Virus5::SetDrag(bool on) {
  TriggerEmitter* a = antidote.get();
  auto* drag = a ? a->gameObject().getComponent<DraggableItem>() : nullptr;
  if (!drag) return;
  if (on)
    drag->Enable();
  else
    drag->Disable();
}

void register_virus5(engine::TypeRegistry& r) {
  r.type<Virus5>("Virus5")
      .field("eatAudio", &Virus5::eatAudio)
      .field("microbes", &Virus5::microbes)
      .field("antidote", &Virus5::antidote);
}
