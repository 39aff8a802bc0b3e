#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/animation_curve.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A train keeps passing. With the lid open and the bone in its place the dog
// barks and runs, the cat runs and jumps onto its spot, and the train comes
// in and stops.
class SmithJoe27 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> trenLoop;
  engine::AudioClipRef trenStopAudio, catFlyAudio, catRunAudio, havAudio, kapakAcmaAudio;
  engine::Handle<ButtonExtended> lid;
  engine::Handle<TriggerEmitter> bone;
  engine::Handle<engine::GameObject> boneSnapped;
  engine::Handle<engine::Image> dog;
  engine::SpriteRef dog2;
  engine::Handle<engine::GameObject> dogTarget;
  engine::Handle<engine::Image> cat;  // hidden at the start
  engine::SpriteRef cat2;
  engine::Handle<engine::GameObject> catTarget;
  engine::Handle<engine::GameObject> train, trainStopPos;
  engine::AnimationCurve curve;  // the passing train's ease
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  bool lidOpen = false;
  float trainDur1 = 2, trainDur2 = 2;
  engine::Vec2 tPos{};
  bool trainMoving = false;  // not read

  void Start() override;

 private:
  void Pass();
  void DogRuns();
  void CatJumps();
  void TrainStops();
};

// Registers SmithJoe27 and the fields a scene fills.
void register_smith_joe27(engine::TypeRegistry& r);
