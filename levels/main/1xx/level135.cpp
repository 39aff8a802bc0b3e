/*
 * Sends a runner from point to point through a set of gates that the player opens and closes. Go
 * starts the first Move, each finished tween calls Next, and Next picks the following point from
 * the gates as they stand at that moment. Meanwhile the runner's trigger reports to Touched, which
 * wins on the "Player" tag and otherwise calls Fail to stop the trip and reset the runner. The
 * running_ and over_ flags decide whether presses of Go and contacts count.
 */
#include "levels/main/1xx/level135.h"

#include <cstddef>
#include <string>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

constexpr float kGateSeconds = 0.5f;
constexpr int kEnd = 7;  // every route ends here

}  // namespace

void Level135::Start() {
  // Turns speed from canvas widths per second into world units: 0.5 on a canvas 1000 wide at scale
  // 0.01 becomes 5 units per second. It is multiplied in place, so this must run only once.
  if (engine::GameObject* c = SceneRefs::Need(canvas, *this, "canvas"))
    speed = speed * c->transform().rect().width * c->transform().lossyScale().x;
  audio_ = getComponent<engine::AudioSource>();
  if (TriggerEmitter* runner = SceneRefs::Need(mouse, *this, "mouse")) {
    engine::Vec3 p = runner->transform().position();
    mouseStartPos = {p.x, p.y};
    runner->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Touched(other); }, this);
  }
  // Every gate starts shut, whatever the scene stored in blockOpen.
  blockOpen.assign(blocks.size(), false);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (ButtonExtended* gate = SceneRefs::Need(blocks[i], *this, "blocks"))
      gate->onPress().addListener([this, i] { GatePressed(static_cast<int>(i)); }, this);
  SceneRefs::OnClick(goBtn, *this, "goBtn", [this](engine::Button&) { Go(); });
}

bool Level135::IsOpen(int gate) const {
  // An index without a gate counts as shut; the range tests must come before the element is read.
  return gate >= 0 && static_cast<std::size_t>(gate) < blockOpen.size() && blockOpen[gate];
}

void Level135::GatePressed(int i) {
  ButtonExtended* gate = blocks[i].get();
  if (!gate) return;
  PlayLevelClip(*this, blockSes);
  engine::GameObject& g = gate->gameObject();
  // A quick second press would otherwise leave two rotations working on one gate. The id set on
  // the tween below is what lets this call find it.
  engine::tween::TweenSystem::of(context()).kill(g);
  const bool vertical = g.name().find("vert") != std::string::npos;
  const bool open = blockOpen[i];
  // open is the state before this press. A gate with "vert" in its name is shut at 0 and open at
  // 90 degrees; the others are shut at -90 and open at 0.
  const float angle = open ? (vertical ? 0.0f : -90.0f) : (vertical ? 90.0f : 0.0f);
  engine::tween::localRotate(g.transform(), {0, 0, angle}, kGateSeconds).setId(&g);
  // The collider switches at once, without waiting for the half-second rotation.
  if (auto* box = g.getComponent<engine::BoxCollider2D>()) box->setEnabled(open);  // shut again: it blocks
  blockOpen[i] = !open;
}

void Level135::Go() {
  if (over_ || running_) return;
  if (engine::Button* go = goBtn.get()) go->setInteractable(false);
  if (engine::AudioSource* a = audio_.get()) a->play();
  running_ = true;
  Move(1);
}

void Level135::Move(int p) {
  TriggerEmitter* runner = mouse.get();
  engine::GameObject* to = static_cast<std::size_t>(p) < points.size() ? points[p].get() : nullptr;
  if (!runner || !to) {
    engine::logError("{}: no runner or no point {} to run to", name(), p);
    return;
  }
  // The speed stands where a duration would, so long and short stretches are run at the same pace.
  // The tween is kept in t for Fail to kill.
  t = engine::tween::move(runner->transform(), to->transform().position(), speed)
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear)
          .onComplete([this, p] { Next(p); });
}

void Level135::Next(int p) {
  if (p == kEnd) return;  // the run ends there and the runner stays
  int next = kEnd;
  // With all gates shut the route is 1, 8, 5, 9, 10, 11, 12, 13, 14, 7; with gates 0, 1 and 3 open
  // it is 1 to 7 in order. A gate pressed during the run still counts if the runner has not yet
  // reached the point that asks for it.
  switch (p) {
    case 1: next = IsOpen(0) && IsOpen(1) ? 2 : 8; break;
    case 2: next = 3; break;
    case 3: next = 4; break;
    case 4: next = 5; break;
    case 5: next = IsOpen(3) ? 6 : 9; break;
    case 6: next = 7; break;
    case 8: next = 5; break;
    case 9: next = 10; break;
    case 10: next = IsOpen(8) ? 14 : 11; break;
    case 11: next = 12; break;
    case 12: next = 13; break;
    case 13: next = 14; break;
    default: next = kEnd; break;
  }
  Move(next);
}

void Level135::Touched(engine::Collider2D& other) {
  // Contacts while the runner stands still, such as before Go or after a failed trip, are ignored.
  if (over_ || !running_) return;
  if (other.gameObject().compareTag("Player")) {
    over_ = true;
    running_ = false;
    if (engine::AudioSource* a = audio_.get()) a->stop();
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    return;
  }
  Fail();
}

// The trip ends at what it touched; the runner goes back to the start once
// the wrong effect has gone, and the gates stay as they are.
void Level135::Fail() {
  // Cleared first, so a second contact during the wrong effect does not fail the same trip again.
  running_ = false;
  // A move left running would drag the runner away from the start after it is put back.
  t.kill();
  if (engine::AudioSource* a = audio_.get()) a->stop();
  auto back = [this] {
    if (TriggerEmitter* runner = mouse.get()) {
      // mouseStartPos holds only x and y, so the present depth is kept.
      const float z = runner->transform().position().z;
      runner->transform().setPosition({mouseStartPos.x, mouseStartPos.y, z});
    }
    if (engine::Button* go = goBtn.get()) go->setInteractable(true);
  };
  TriggerEmitter* runner = mouse.get();
  AutoDestroySelf* shown =
      runner ? LevelEffects::Show(LevelEffects::wrongPrefab(), runner->gameObject(), gameObject()) : nullptr;
  // Without an effect there is nothing to wait for, and the reset runs at once; otherwise the Go
  // button would stay disabled.
  if (shown)
    shown->OnDestroyed(back);
  else
    back();
}

void register_level135(engine::TypeRegistry& r) {
  r.type<Level135>("Level135")
      .field("blockSes", &Level135::blockSes)
      .field("canvas", &Level135::canvas)
      .field("speed", &Level135::speed)
      .field("goBtn", &Level135::goBtn)
      .field("mouse", &Level135::mouse)
      .field("points", &Level135::points)
      .field("blockOpen", &Level135::blockOpen)
      .field("blocks", &Level135::blocks)
      .field("mouseStartPos", &Level135::mouseStartPos);
}
