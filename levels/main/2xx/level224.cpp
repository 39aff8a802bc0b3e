/*
 * Joins two components through the state of one label. Level224_1 turns drags into fades on its
 * own label and ends by setting the alpha to 0; Level224 reads the alpha of its t when the rich
 * wish is pressed and answers with the wrong effect or the win. The other two wishes give the
 * wrong effect whatever the text shows. For this to work, Level224's t must be the label that
 * Level224_1 sits on.
 */
#include "levels/main/2xx/level224.h"

#include <utility>

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/level_effects.h"

void Level224::Start() {
  if (ButtonExtended* b = SceneRefs::Need(getRichButton, *this, "getRichButton"))
    b->onPress().addListener([this, b] { GetRich(*b); }, this);
  for (auto [button, field] : {std::pair{&growHornButton, "growHornButton"}, std::pair{&growTailButton, "growTailButton"}})
    if (ButtonExtended* b = SceneRefs::Need(*button, *this, field))
      b->onPress().addListener(
          [this] { LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject()); }, this);
  if (engine::GameObject* g = SceneRefs::Need(geine, *this, "geine")) Float(*g);
}

// The second move returns to the recorded y, so restarting the loop causes no jump: from y 100 the
// genie goes to 130 and back in 6 s.
void Level224::Float(engine::GameObject& genie) {
  engine::Transform& tr = genie.transform();
  float y = tr.position().y;
  auto& s = engine::tween::TweenSystem::of(context()).sequence();
  s.append(engine::tween::moveY(tr, y + kFloatBy, kFloatSeconds).setEase(engine::tween::Ease::InOutCubic));
  s.append(engine::tween::moveY(tr, y, kFloatSeconds).setEase(engine::tween::Ease::InOutCubic));
  s.setLoops(-1, engine::tween::LoopType::Restart).setTarget(&genie);
}

// An alpha of 0.04 grants the wish and 0.3 is refused; a missing label is refused as well.
void Level224::GetRich(ButtonExtended& button) {
  engine::Label* rule = SceneRefs::Need(t, *this, "t");
  if (!rule || rule->color().a > kRubbedOutAlpha) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
    return;
  }
  // One win: the wish is granted once.
  button.interactable = false;
  LevelEffects::WinAfter(*this, kWinAfter);
}

void Level224_1::Start() {
  AS = gameObject().getComponent<engine::AudioSource>();
  t = gameObject().getComponent<engine::Label>();
  if (!t) engine::logError("{}: no label on {}", name(), gameObject().name());
}

// A move of zero length is ignored, so holding still starts no fade. Without an AudioSource the
// rubbing works silently.
void Level224_1::OnDrag(engine::PointerEventData* eventData) {
  if (!t || !eventData || eventData->delta.sqrLength() == 0) return;
  if (AS && !AS->isPlaying()) AS->play();
  // Each move adds a fade from the colour as it is now; the first one
  // started ends the rubbing 3 s after it began.
  engine::Handle<Level224_1> self(this);
  // tw keeps the newest fade alone, which is why stopping goes by the shared id.
  tw = engine::tween::color(*t, engine::Color{0, 0, 0, 0}, kRubSeconds).setId(kTweenId).onComplete([self] {
    Level224_1* me = self.get();
    if (!me) return;
    // Rubbed out for good: the later fades would otherwise leave the hidden
    // text faintly there, and money refused for a while.
    engine::tween::TweenSystem::of(me->context()).kill(kTweenId);
    if (me->t) me->t->setColor(engine::Color{0, 0, 0, 0});
    // Hidden and not destroyed, because GetRich still needs the label to read its alpha.
    me->gameObject().setActive(false);
    if (engine::GameObject* shown = me->richText.get()) shown->setActive(true);
  });
}

void Level224_1::OnPointerUp(engine::PointerEventData*) {
  if (AS && AS->isPlaying()) AS->stop();
  engine::tween::TweenSystem::of(context()).kill(kTweenId);
  if (t && t->color() != engine::Color{0, 0, 0, 0}) t->setColor(engine::Color{0, 0, 0, 1});
}

void register_level224(engine::TypeRegistry& r) {
  r.type<Level224>("Level224")
      .field("getRichButton", &Level224::getRichButton)
      .field("growHornButton", &Level224::growHornButton)
      .field("growTailButton", &Level224::growTailButton)
      .field("t", &Level224::t)
      .field("geine", &Level224::geine);
  r.type<Level224_1>("Level224_1").field("richText", &Level224_1::richText);
}
