/*
 * Explorers walk by themselves, and their trigger contacts drive everything else. An explorer's
 * index in guys ties its emitter to its slots in isTouching and finished, and Update moves it only
 * while both are false. Entered sorts contacts by name: stones hold, plates start RockOnSpider or
 * RoofDown, the finish retires the explorer, and the spider or a rock ends the level. Setting over
 * halts all walking at once.
 */
#include "levels/stories/captain_mary/captain_mary16.h"

#include <algorithm>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary16::Start() {
  // A short list is only logged, yet the win needs every one of the kExplorers slots in finished.
  // Entries past the third are ignored, which keeps i inside both arrays.
  if (guys.size() < kExplorers) engine::logError("{}: {} explorers, {} wanted", name(), guys.size(), kExplorers);
  for (size_t i = 0; i < std::min<size_t>(guys.size(), kExplorers); ++i) {
    engine::GameObject* g = SceneRefs::Need(guys[i], *this, "guys");
    auto* e = g ? g->getComponent<TriggerEmitter>() : nullptr;
    if (!e) continue;
    // Entered sets the flag on contact with a stone, and this clears it when the contact ends, so
    // the explorer walks on with the next Update.
    e->OnTriggerExit2d.addListener([this, i](engine::Collider2D& c) {
      if (StoryNames::Has(c, "stone")) isTouching[i] = false;
    }, this);
    e->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& c) { Entered(i, c); }, this);
  }
}

void CaptainMary16::Update() {
  if (over) return;
  // Scaled by the frame's time, so the pace does not depend on the frame rate: at speed 100 a
  // frame of 0.02 seconds moves an explorer 2 units.
  const float step = speed * context().time().deltaTime;
  for (size_t i = 0; i < std::min<size_t>(guys.size(), kExplorers); ++i) {
    engine::GameObject* g = guys[i].get();
    if (!g || isTouching[i] || finished[i]) continue;
    engine::Transform& t = g->transform();
    t.setAnchoredPosition(t.anchoredPosition() + engine::Vec2{step, 0});
  }
}

void CaptainMary16::Entered(size_t i, engine::Collider2D& other) {
  if (StoryNames::Has(other, "stone")) {
    isTouching[i] = true;
  } else if (StoryNames::Is(other, "spider1")) {
    over = true;
    Res(0.5f);
  } else if (StoryNames::Has(other, "finish")) {
    engine::GameObject* g = guys[i].get();
    if (auto* e = g ? g->getComponent<TriggerEmitter>() : nullptr) e->setEnabled(false);
    finished[i] = true;
    if (g) g->setActive(false);
    StorySound::Play(*this, blipAudio);
    // Tested on each arrival, so the last of the three wins, whatever order they come in.
    if (std::all_of(finished.begin(), finished.end(), [](bool f) { return f; })) {
      over = true;
      Win(nullptr, 1.5f);
    }
  } else if (StoryNames::Is(other, "trig1")) {
    RockOnSpider();
  } else if (StoryNames::Is(other, "trig2")) {
    RoofDown();
  } else if (StoryNames::Has(other, "rock")) {
    StorySound::Play(*this, guyFallAudio);
    // One figure, guy2, acts out the fall whichever explorer was hit; i is not used here.
    if (engine::GameObject* g = SceneRefs::Need(guy2, *this, "guy2")) {
      engine::tween::anchorPosY(g->transform(), -50, 0.5f).setRelative().setTarget(this);
      engine::tween::rotate(g->transform(), {0, 0, 90}, 0.5f).setTarget(this);
    }
    over = true;
    Res(1.5f);
  }
}

// The steps overlap: the rock starts its one-second fall at 0, the spider is swapped for its
// pieces at 0.5 while the rock is still moving, and at 1.5 pieces and rock begin a one-second fade
// that ends at 2.5.
void CaptainMary16::RockOnSpider() {
  engine::GameObject* rock = SceneRefs::Need(fallingRock, *this, "fallingRock");
  engine::GameObject* to = SceneRefs::Need(fallingRockTarget, *this, "fallingRockTarget");
  if (rock && to)
    engine::tween::anchorPos(rock->transform(), to->transform().anchoredPosition(), 1)
        .setEase(engine::tween::Ease::Linear)
        .setTarget(this);
  StorySound::Play(*this, spiderFallAudio);
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    StorySound::Play(*this, batAudio, 0.4f);
    if (engine::GameObject* s = spider1.get()) s->setActive(false);
    for (const auto& piece : spider2)
      if (engine::Image* p = piece.get()) p->gameObject().setActive(true);
    // Nested, so this second is counted from the swap and not from the plate.
    ExtensionMethods::WaitAndDo(this, 1, [this] {
      // White with zero alpha: an image tinted white keeps its colour and only fades.
      const engine::Color clear{1, 1, 1, 0};
      for (const auto& piece : spider2)
        if (engine::Image* p = piece.get()) engine::tween::color(*p, clear, 1).setTarget(this);
      if (engine::GameObject* r = fallingRock.get())
        if (auto* image = r->getComponent<engine::Image>()) engine::tween::color(*image, clear, 1).setTarget(this);
    });
  });
}

void CaptainMary16::RoofDown() {
  if (crack && broken) ExtensionMethods::ReplaceWith(*crack, *broken);
  StorySound::Play(*this, rocksFallAudio);
  for (const auto& r : rocks) {
    engine::GameObject* rock = r.get();
    if (!rock) continue;
    rock->setActive(true);
    // bottom is an absolute height, so all rocks land level and at the same time: one from y = 300
    // falls 750 units and one from 100 falls 550, both in a second. InQuad starts slowly and
    // gathers speed.
    engine::tween::anchorPosY(rock->transform(), bottom, 1).setEase(engine::tween::Ease::InQuad).setTarget(this);
  }
}

// finished and isTouching are not registered, so a scene cannot preset them and they begin as
// false.
void register_captain_mary16(engine::TypeRegistry& r) {
  r.type<CaptainMary16>("CaptainMary16")
      .base<LevelBase>()
      .field("blipAudio", &CaptainMary16::blipAudio)
      .field("batAudio", &CaptainMary16::batAudio)
      .field("spiderFallAudio", &CaptainMary16::spiderFallAudio)
      .field("guyFallAudio", &CaptainMary16::guyFallAudio)
      .field("rocksFallAudio", &CaptainMary16::rocksFallAudio)
      .field("guys", &CaptainMary16::guys)
      .field("fallingRock", &CaptainMary16::fallingRock)
      .field("fallingRockTarget", &CaptainMary16::fallingRockTarget)
      .field("spider1", &CaptainMary16::spider1)
      .field("spider2", &CaptainMary16::spider2)
      .field("rocks", &CaptainMary16::rocks)
      .field("crack", &CaptainMary16::crack)
      .field("broken", &CaptainMary16::broken)
      .field("speed", &CaptainMary16::speed)
      .field("bottom", &CaptainMary16::bottom)
      .field("guy2", &CaptainMary16::guy2);
}
