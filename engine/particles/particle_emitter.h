#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"

namespace engine {

// A value picked uniformly between min and max for each particle.
struct FloatRange {
  float min = 0;
  float max = 0;
};

// count particles at time seconds into each pass of the emitter.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct Particle {
  Vec2 position;  // canvas space, or the emitter's local space (worldSpace off)
  Vec2 velocity;  // units per second
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  float size = 1;
  Color startColor;
  Color color;
};

// Emits particles on the canvas: bursts at times of each pass and a steady
// rate, each with a lifetime, speed and direction picked from the context's
// random source, and size and colour that change over its life. It emits
// while it plays and the component is switched on; switched off, it shows
// nothing.
class ParticleEmitter : public Component {
 public:
  // Settings, read every frame.
  float duration = 5;  // seconds of one pass
  bool looping = true;
  bool playOnAwake = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{100, 100};
  FloatRange startSize{20, 20};
  Color startColor = Color::white();
  // Degrees, counter-clockwise from the right; spread is the full width of
  // the cone of directions around it (360: every way).
  float direction = 90;
  float spread = 0;
  Vec2 gravity{0, 0};  // units per second squared
  // Size and colour over a particle's life: multiplied from start to end.
  float sizeStart = 1;
  float sizeEnd = 1;
  Color colorStart = Color::white();
  Color colorEnd = Color::white();
  // Particles stay where they were emitted when the emitter moves; off,
  // they move with it.
  bool worldSpace = true;

  // Starts a pass from its beginning.
  void play();
  // No more particles; the live ones play out unless clear.
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  // n particles at once (up to maxParticles), whether or not it plays.
  void emit(int n);

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The live particles, oldest first, for drawing.
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's place on the canvas.
  Vec2 canvasPosition(const Particle& p) const;
  // Seconds into the current pass.
  float passTime() const;

  // Advances by dt seconds; Update calls it with the frame time.
  void simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void spawn();
  void emitUntil(double t0, double t1);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double time_ = 0;  // since play, not wrapped
  double rateCarry_ = 0;
};

}  // namespace engine
