/*
 * Measures how long a feather is scrubbed over a bared sole and wins once the time passes
 * timerMax. The shoe's trigger events show and hide the sole, and the feather's events keep
 * isTouching. Update reads that flag together with the drag and the pointer's movement to advance
 * timer, change the face and run the sound. Leaving the sole clears the timer, so the tickling has
 * to be done in one stay. After over is set, neither Update nor FeatherExit changes anything.
 */
#include "levels/stories/agent/agent11.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/agent/shared/rub_measure.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent11::Start() {
  AS = getComponent<engine::AudioSource>();
  if (TriggerEmitter* s = SceneRefs::Need(shoe, *this, "shoe")) {
    // Looks the sole up at each event, so a sole that is absent is simply passed over. Both shoe
    // listeners hold their own copy of this lambda, which outlives Start.
    auto showSole = [this](bool on) {
      if (engine::GameObject* sole = tickleTrig.get()) sole->setActive(on);
    };
    // Taking the shoe off its place bares the sole, and putting it back covers the sole again.
    s->OnTriggerExit2d.addListener(
        [showSole](engine::Collider2D& c) {
          if (StoryNames::Is(c, "shoeTrig")) showSole(true);
        },
        this);
    s->OnTriggerEnter2d.addListener(
        [showSole](engine::Collider2D& c) {
          if (StoryNames::Is(c, "shoeTrig")) showSole(false);
        },
        this);
  }
  if (DraggableItem* b = SceneRefs::Need(brush, *this, "brush"))
    if (auto* emitter = b->gameObject().getComponent<TriggerEmitter>()) {
      emitter->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& c) {
            if (StoryNames::Is(c, "tickleTrig")) isTouching = true;
          },
          this);
      emitter->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { FeatherExit(c); }, this);
    }
}

void Agent11::FeatherExit(engine::Collider2D& other) {
  // The test of over keeps the laughing face: without it, a feather pulled away after the win
  // would bring back the normal one.
  if (over || !StoryNames::Is(other, "tickleTrig")) return;
  isTouching = false;
  timer = 0;
  Face(guyNormal);
}

void Agent11::Update() {
  if (over) return;
  const engine::Vec2 pointer = RubMeasure::Pointer(canvas.get());
  // Must run before lastMousePos is overwritten at the end of the frame, as it needs the pointer
  // positions of both frames.
  RubMeasure::Blend(mousePosChange, mousePosChangeAmount, pointer, lastMousePos);
  DraggableItem* b = brush.get();
  engine::AudioSource* tickle = AS.get();
  // A pause or a slow move only silences the sound; timer keeps its value and goes on from there
  // while the feather stays on the sole.
  if (b && b->dragging && mousePosChange > mousePosThreshold) {
    // Scrubbing fast beside the sole changes nothing.
    if (isTouching) {
      // With timerMax at 2, the sound is started during the first second, the face is red after 1
      // s, and the win comes on the first frame past 2 s. Time counts only in frames that scrub,
      // so slow stretches make it last longer.
      timer += context().time().deltaTime;
      if (timer > timerMax) {
        Face(guyLaough);
        if (tickle) tickle->stop();
        // Set in the same frame that wins, so the next Update returns at once and Win is called a
        // single time from here.
        over = true;
        if (agentSad && agentHappy) ExtensionMethods::ReplaceWith(*agentSad, *agentHappy);
        StorySound::Play(*this, laughAudio);
        Win();
      } else if (timer > timerMax / 2) {
        // The sound is not started again in this half; one already playing runs on until it ends
        // or the scrubbing slows.
        Face(guyRed);
      } else if (tickle && !tickle->isPlaying()) {
        tickle->play();
      }
    }
  } else if (tickle && tickle->isPlaying()) {
    tickle->stop();
  }
  lastMousePos = pointer;
}

void Agent11::Face(const engine::SpriteRef& look) {
  // A scene without the face image loses only the expression; timing and winning do not depend on
  // it.
  if (engine::Image* face = guyFace.get()) face->setSprite(look.name);
}

void register_agent11(engine::TypeRegistry& r) {
  // AS is not registered, since Start takes it from the level's own object.
  r.type<Agent11>("Agent11")
      .base<LevelBase>()
      .field("laughAudio", &Agent11::laughAudio)
      .field("shoe", &Agent11::shoe)
      .field("tickleTrig", &Agent11::tickleTrig)
      .field("canvas", &Agent11::canvas)
      .field("guyFace", &Agent11::guyFace)
      .field("guyNormal", &Agent11::guyNormal)
      .field("guyRed", &Agent11::guyRed)
      .field("guyLaough", &Agent11::guyLaough)
      .field("agentSad", &Agent11::agentSad)
      .field("agentHappy", &Agent11::agentHappy)
      .field("brush", &Agent11::brush)
      .field("timer", &Agent11::timer)
      .field("mousePosChange", &Agent11::mousePosChange)
      .field("mousePosChangeAmount", &Agent11::mousePosChangeAmount)
      .field("mousePosThreshold", &Agent11::mousePosThreshold)
      .field("lastMousePos", &Agent11::lastMousePos)
      .field("timerMax", &Agent11::timerMax)
      .field("isTouching", &Agent11::isTouching);
}
