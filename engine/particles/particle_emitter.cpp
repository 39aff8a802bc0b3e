/*
 * Runs a particle emitter in time steps. A step ages and moves the live particles, drops the
 * expired ones, then emits the bursts and steady flow due in the elapsed slice of time. New
 * particles pass through emit, which enforces the cap, and spawn, which draws their random values.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/context/context.h"

namespace engine {

namespace {
// A pass this short cannot loop meaningfully; it is treated as one pass.
constexpr double kMinLoopDuration = 1e-3;
// Bounds the burst loop when a long step covers very many short passes.
constexpr double kMaxPassesPerStep = 100;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// Restarts the clock but keeps particles that are still alive.
void ParticleEmitter::play() {
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleEmitter::stop(bool clearToo) {
  emitting_ = false;
  if (clearToo) particles_.clear();
}

float ParticleEmitter::passTime() const {
  if (looping && duration > kMinLoopDuration) return static_cast<float>(std::fmod(time_, duration));
  return static_cast<float>(std::min<double>(time_, duration));
}

Vec2 ParticleEmitter::canvasPosition(const Particle& p) const {
  return worldSpace ? p.position : transform().transformPoint(Vec3(p.position)).xy();
}

// Particles beyond the cap are dropped, not postponed.
void ParticleEmitter::emit(int n) {
  for (int i = 0; i < n && particleCount() < maxParticles; ++i) spawn();
}

void ParticleEmitter::spawn() {
  Random& rnd = context().random();
  Particle p;
  p.lifetime = std::max(rnd.range(startLifetime.min, startLifetime.max), 0.0f);
  float speed = rnd.range(startSpeed.min, startSpeed.max);
  // Half the cone to either side: spread 90 around direction 90 gives angles from 45 to 135.
  float half = std::clamp(spread, 0.0f, 360.0f) * 0.5f;
  float angle = (direction + rnd.range(-half, half)) * kDeg2Rad;
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
  p.position = worldSpace ? transform().position().xy() : Vec2{};
  p.startSize = std::max(rnd.range(startSize.min, startSize.max), 0.0f);
  p.size = p.startSize * sizeStart;
  p.startColor = startColor;
  p.color = multiply(startColor, colorStart);
  particles_.push_back(p);
}

void ParticleEmitter::emitUntil(double t0, double t1) {
  // Bursts whose time falls in [t0, t1) of any pass.
  bool loops = looping && duration > kMinLoopDuration;
  double d = std::max<double>(duration, 0);
  if (loops) {
    // A step may straddle passes. With duration 2 and a step from 1.9 to 2.1, passes 0 and 1 are
    // checked, and a burst at time 0 fires at 2.0.
    double first = std::floor(t0 / d);
    double last = std::min(std::floor(t1 / d), first + kMaxPassesPerStep);
    for (double k = first; k <= last; ++k)
      for (const ParticleBurst& b : bursts) {
        double at = k * d + b.time;
        if (b.time >= 0 && b.time < d && at >= t0 && at < t1) emit(b.count);
      }
  } else {
    for (const ParticleBurst& b : bursts)
      if (b.time >= t0 && b.time < t1 && b.time <= d) emit(b.count);
  }
  // Without looping, the steady flow ends with the pass even if the step runs past it.
  double rateTime = loops ? t1 - t0 : std::max(0.0, std::min(t1, d) - t0);
  // Fractions carry over between steps: a rate of 10 with steps of 0.016 s adds 0.16 each time, so
  // the seventh step reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += std::max(rateOverTime, 0.0f) * rateTime;
  int n = static_cast<int>(std::floor(rateCarry_));
  rateCarry_ -= n;
  emit(n);
}

void ParticleEmitter::simulate(float dt) {
  // Written as a negation so that NaN is turned away too.
  if (!(dt > 0)) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    float t = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1.0f;
    p.size = p.startSize * lerp(sizeStart, sizeEnd, t);
    p.color = multiply(p.startColor, Color::lerp(colorStart, colorEnd, t));
  }
  // Runs before emission so that expired particles free room under the cap; the survivors keep
  // their oldest-first order.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  double t0 = time_;
  double t1 = time_ + dt;
  emitUntil(t0, t1);
  time_ = t1;
  if (!looping && time_ >= duration) emitting_ = false;
}

void ParticleEmitter::OnEnable() {
  if (playOnAwake) play();
}

void ParticleEmitter::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleEmitter::Update() { simulate(context().time().deltaTime); }

}  // namespace engine
